// The player's ways into the station manager mode's yard: the content switch of the shared game
// scene, the keyboard's focus on markers and signals, and the overview camera's pan and zoom.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/graphics/RenderSettings.h"
#include "game/stationmanager/StationManagerTrainDivert.h"
#include "game/stationmanager/StationManagerTrainStop.h"
#include "game/stationmanager/TrackControlFocus.h"
#include "tests/game/stationmanager/YardFixture.h"
#include "touch/TouchSelectable.h"

namespace trackside::test {
namespace {

class StationManagerControlsTest : public YardFixture {
  protected:
    void Press(const char* key) {
        world.input().SetKey(key, true);
        RunTo(Now() + kFrame);
        world.input().SetKey(key, false);
        RunTo(Now() + kFrame);
    }
    void Finger(engine::TouchPhase phase, glm::vec2 at) {
        world.input().SetFinger(0, phase, at);
        RunTo(Now() + kFrame);
    }
    glm::vec3 CameraAt() { return world.FindById("overview")->transform().position(); }
    // Distance from the camera to the ground point it looks at.
    float Distance() {
        const engine::Transform& camera = world.FindById("overview")->transform();
        return camera.position().y / -camera.forward().y;
    }
};

TEST_F(StationManagerControlsTest, OnlyTheChosenModesContentStartsUp) {
    for (const bool stationManager : {true, false}) {
        SCOPED_TRACE(stationManager);
        prefs.store().SetInt("StationManagerMode", stationManager ? 1 : 0);
        world.LoadSceneNow(SourceDir() / "tests/game/stationmanager/switch.json");
        world.Frame(kFrame);
        EXPECT_EQ(log.Contains("S_SML_0"), stationManager);
        EXPECT_EQ(log.Contains("S_L_0"), !stationManager);
        // The career session never woke: not even its set-up check spoke.
        EXPECT_EQ(log.Contains("GameControllerScript"), !stationManager);
        EXPECT_EQ(world.FindById("stationManager")->activeInHierarchy(), stationManager);
        EXPECT_EQ(world.FindById("career")->activeInHierarchy(), !stationManager);
        const engine::Material* sky =
            world.FindById("look")->GetComponent<engine::RenderSettings>()->skybox.Get();
        EXPECT_EQ(sky && sky->GetName() == "SMTestSky", stationManager);
        log.Clear();
    }
}

TEST_F(StationManagerControlsTest, SpaceWalksTheMarkersAndSignalsAndEnterTapsTheFocusedOne) {
    Open(kJunction);
    RunTo(0.1);
    auto* focus = Get<TrackControlFocus>("focus");
    const auto* marker = Get<touch::TouchSelectable>("marker2");
    const auto* signal = Get<touch::TouchSelectable>("signal2");
    EXPECT_EQ(focus->Focused(), nullptr);
    EXPECT_FALSE(world.FindById("focusMarker")->activeSelf());

    Press("Space");
    EXPECT_EQ(focus->Focused(), marker);
    EXPECT_EQ(world.FindById("focusMarker")->transform().position(),
              marker->transform().position() + glm::vec3(0, 4, 0));
    Press("Space");
    EXPECT_EQ(focus->Focused(), signal);
    Press("Space");
    EXPECT_EQ(focus->Focused(), marker) << "round to the first";
    world.input().SetKey("Left Shift", true);
    Press("Space");
    world.input().SetKey("Left Shift", false);
    EXPECT_EQ(focus->Focused(), signal) << "Shift goes back";

    Press("Return");
    EXPECT_FALSE(Get<StationManagerTrainStop>("signal2")->IsGreen());
    Press("Space");
    Press("Return");
    EXPECT_TRUE(Get<StationManagerTrainDivert>("marker2")->IsDiverted());
}

TEST_F(StationManagerControlsTest, TheOverviewCameraPansWithTheFingerAndKeysAndZoomsWithAPinch) {
    Open(kThreeTrains);
    RunTo(0.1);
    const glm::vec3 start = CameraAt();
    const float startDistance = Distance();

    // The ground follows the finger: dragging right moves the view left.
    Finger(engine::TouchPhase::Began, {640, 360});
    for (int x = 660; x <= 740; x += 20) Finger(engine::TouchPhase::Moved, {float(x), 360});
    Finger(engine::TouchPhase::Ended, {740, 360});
    EXPECT_LT(CameraAt().x, start.x - 5.0f);
    EXPECT_NEAR(CameraAt().y, start.y, 1e-3f);
    EXPECT_NEAR(Distance(), startDistance, 1e-3f);

    // W pans ahead, keeping the height.
    const glm::vec3 beforeKeys = CameraAt();
    world.input().SetKey("W", true);
    RunTo(Now() + 0.5);
    world.input().SetKey("W", false);
    EXPECT_GT(CameraAt().z, beforeKeys.z + 5.0f);
    EXPECT_NEAR(CameraAt().y, beforeKeys.y, 1e-3f);

    // Page Up spreads the touch layer's two key fingers: nearer, down to the nearest distance.
    world.input().SetKey("PageUp", true);
    RunTo(Now() + 0.3);
    EXPECT_LT(Distance(), startDistance - 5.0f);
    RunTo(Now() + 10.0);
    world.input().SetKey("PageUp", false);
    EXPECT_NEAR(Distance(), 25.0f, 1e-2f);

    // The point looked at stays in the yard's bounds however far the keys pan.
    world.input().SetKey("A", true);
    RunTo(Now() + 20.0);
    world.input().SetKey("A", false);
    const engine::Transform& camera = world.FindById("overview")->transform();
    const glm::vec3 looked = camera.position() + camera.forward() * Distance();
    EXPECT_NEAR(looked.x, -100.0f, 1e-2f);
}

}  // namespace
}  // namespace trackside::test
