/*
 * Covers the registry that ties a scene's train, cameras and controls together. The tests go from
 * a scene with nothing in it, where the registry is created on demand and commands have no effect,
 * to a full track on which a player variant is set up and the stop commands reach a control
 * canvas. The registry belongs to the current scene, so a reference to it does not outlive a scene
 * load.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Slider.h"
#include "game/flow/Kel_SceneManager.h"
#include "game/train/TrainCameraSystem.h"
#include "game/train/TrainExhaust.h"
#include "game/train/TrainPlayerVariant.h"
#include "game/train/TrainProperties.h"
#include "game/train/TrainUIController.h"
#include "tests/game/train/TrainTestSupport.h"

namespace trackside::test {
namespace {

// Looks at root objects and skips those already marked for destruction, which can still be listed
// until they are removed.
int CountNamed(const engine::World& world, const std::string& name) {
    int n = 0;
    for (const engine::GameObject* o : world.Roots())
        if (o->GetName() == name && !o->IsDestroyRequested()) ++n;
    return n;
}

TEST(SceneRegistryTest, InstanceIsFoundOrCreatedOncePerScene) {
    TempDir dir;
    WriteFile(dir / "empty.json", R"({"format":"trackside-scene/1","objects":[]})");
    engine::World world;
    world.LoadSceneNow(dir / "empty.json", 0);
    // The scene is empty, so this call has to create the registry. A Ptr is kept instead of a
    // plain reference because it turns empty when the object is destroyed, which the check after
    // the reload relies on.
    engine::Ptr<Kel_SceneManager> first = &Kel_SceneManager::Instance();
    EXPECT_EQ(&Kel_SceneManager::Instance(), first.Get());
    EXPECT_EQ(CountNamed(world, "_KelSceneManager"), 1);

    world.SetBuildList({dir / "empty.json"});
    // The argument is an index into the build list set just before. The load is carried out by the
    // next frame, unlike LoadSceneNow, so the frame must run before the old registry is gone.
    world.LoadScene(0);
    world.Frame(1.0 / 60.0);
    EXPECT_FALSE(first);  // gone with its scene
    Kel_SceneManager& next = Kel_SceneManager::Instance();
    EXPECT_TRUE(next.gameObject().activeInHierarchy());
    EXPECT_EQ(CountNamed(world, "_KelSceneManager"), 1);
}

TEST(SceneRegistryTest, CommandsInASceneWithoutATrainDoNothingAndSaySoOnce) {
    engine::World world;
    engine::LogCapture log;
    Kel_SceneManager& registry = Kel_SceneManager::Instance();
    // Two rounds of seven commands end in a single line of each message, so the messages are not
    // repeated per call or per command.
    for (int round = 0; round < 2; ++round) {
        registry.StopTrainIn(1.0f);
        registry.StopTheTrainBack();
        registry.AllowMovementAllSides();
        registry.ResetTrainPos();
        registry.ResetTrainPosToPercentage(0.5f);
        registry.SetupTrainExhausts();
        registry.SetupTrainCameras();
    }
    world.Frame(1.0 / 60.0);
    EXPECT_EQ(log.Count("no train set up"), 1);
    EXPECT_EQ(log.Count("no train camera rig"), 1);
}

TEST(SceneRegistryTest, SetupPlayerBindsTheVariantsWagonsCamerasExhaustsAndFiguresToTheEngine) {
    TrainTrack t;  // the scene's own set-up has bound the variant once
    Kel_SceneManager& registry = Kel_SceneManager::Instance();
    auto* variant = t.world.FindById("variant")->GetComponent<TrainPlayerVariant>();
    auto* rig = t.world.FindById("rig")->GetComponent<TrainCameraSystem>();
    EXPECT_EQ(registry.activePlayerVehicle.Get(), t.engine);
    EXPECT_EQ(registry.playerVariant.Get(), variant);
    EXPECT_EQ(registry.activePlayerVehicleFirstWagon.Get(), t.vehicles[1]);
    EXPECT_EQ(registry.activePlayerCamera.Get(), rig);
    EXPECT_EQ(t.vehicles[0]->back.Get(), t.vehicles[1]);
    EXPECT_EQ(t.engine->trainProps.Get(), variant->trainProperties.Get());
    ASSERT_EQ(rig->allCameras.size(), 3u);  // the follow camera, then the two camera points
    EXPECT_EQ(rig->allCameras[1]->GetName(), "Vcam_CabCamera");
    EXPECT_FLOAT_EQ(rig->followCamera->middleOrbit.height, variant->followHeight);
    EXPECT_FLOAT_EQ(rig->followCamera->middleOrbit.radius, variant->followDist);

    engine::Transform& chimney = t.world.FindById("chimney")->transform();
    // The exhaust is a copy placed under its exhaust point, at the same position, so the number of
    // children tells how often the set-up has run.
    ASSERT_EQ(chimney.childCount(), 1);
    EXPECT_NE(chimney.GetChild(0)->gameObject().GetComponent<TrainExhaust>(), nullptr);
    EXPECT_EQ(chimney.GetChild(0)->position(), chimney.position());

    // A second set-up repeats every step.
    variant->AttachSelf();
    // AttachSelf does not remove what an earlier call added. The two camera points are added
    // again, 3 + 2 = 5, while the follow camera is not listed twice, and the chimney gets a second
    // exhaust.
    EXPECT_EQ(rig->allCameras.size(), 5u);
    EXPECT_EQ(chimney.childCount(), 2);

    // No exhaust points, no copies.
    variant->exhaustPoint.clear();
    variant->AttachSelf();
    EXPECT_EQ(chimney.childCount(), 2);
}

TEST(SceneRegistryTest, StopCommandsReturnTheControlsToRestAndSkipAMissingCanvasOnce) {
    TrainTrack t;
    Kel_SceneManager& registry = Kel_SceneManager::Instance();
    {
        // The capture ends with this block, so it holds the messages of these two commands without
        // a canvas and nothing from the later part.
        engine::LogCapture log;
        registry.StopTrainIn(1.0f);
        registry.StopTheTrainBack();
        EXPECT_EQ(log.Count("no train control canvas"), 1);
        EXPECT_FALSE(t.engine->_engineOn);  // the engine's part is done all the same
    }
    engine::GameObject& hud = t.world.CreateObject("Hud");
    // The object stays inactive until the lever and the engine are assigned, so the canvas becomes
    // active with both in place.
    hud.SetActive(false);
    auto& lever = hud.AddComponent<engine::Slider>();
    auto& canvas = hud.AddComponent<TrainUIController>();
    canvas.speedControlSlider = &lever;
    canvas.trainEngine = t.engine;
    hud.SetActive(true);
    // The canvas was created after the registry had looked for one in vain, so it is told to look
    // again.
    registry.FindRequiredComponents();

    // The lever is moved off its rest first, here above it and below it for the second command.
    // Otherwise the checks would pass without any reset.
    lever.SetValue(1.0f);
    registry.StopTrainIn(1.0f);
    EXPECT_FLOAT_EQ(lever.value(), TrainUIController::kLeverRest);

    lever.SetValue(0.0f);
    // The reverse stop also has to put the direction back to forward, so reverse is selected
    // beforehand.
    t.engine->forwardDirection = false;
    registry.StopTheTrainBack();
    EXPECT_FLOAT_EQ(lever.value(), TrainUIController::kLeverRest);
    EXPECT_TRUE(t.engine->forwardDirection);
}

}  // namespace
}  // namespace trackside::test
