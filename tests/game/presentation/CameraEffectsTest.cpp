/*
 * Tests three camera effects on small hand-built worlds: a priority that drops after a delay,
 * noise switched on by a call, and a preview camera that frames a vehicle. The delays are checked
 * by running frames to just before and just after the moment. The noise and preview tests run no
 * frames, so there the calls have to take effect at once.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "game/presentation/CameraNoiseEnabler.h"
#include "game/presentation/Deprioritize.h"
#include "game/presentation/ModificationCameraPreview.h"
#include "tests/game/presentation/PresentationTestSupport.h"
#include "vcam/NoiseProfile.h"
#include "vcam/VirtualCamera.h"

namespace trackside::test {
namespace {

TEST(DeprioritizeTest, TheCameraDropsToZeroAfterDelayTimeOfGameTime) {
    engine::World world;
    auto& object = world.CreateObject("PointingCam");
    auto& cam = object.AddComponent<vcam::VirtualCamera>();
    cam.SetPriority(200);
    object.AddComponent<Deprioritize>().delayTime = 2.0f;
    RunFor(world, 1.0);
    world.SetTimeScale(0.0f);  // a pause holds the delay
    RunFor(world, 5.0);
    EXPECT_EQ(cam.Priority(), 200);
    world.SetTimeScale(1.0f);
    // One second ran before the pause, so this reaches 1.9 s of the 2 s delay, and the next 0.2 s
    // takes it to 2.1 s.
    RunFor(world, 0.9);
    EXPECT_EQ(cam.Priority(), 200);
    RunFor(world, 0.2);
    EXPECT_EQ(cam.Priority(), 0);
}

TEST(DeprioritizeTest, LowerPriorityInTimeUsesItsOwnDelay) {
    engine::World world;
    auto& object = world.CreateObject("PointingCam");
    auto& cam = object.AddComponent<vcam::VirtualCamera>();
    auto& lower = object.AddComponent<Deprioritize>();
    // Far longer than the test runs, so a drop at about 5 s can only come from the argument given
    // to LowerPriorityInTime.
    lower.delayTime = 100.0f;
    world.Frame(0.02);
    cam.SetPriority(200);
    lower.LowerPriorityInTime(5.0f);
    RunFor(world, 4.9);
    EXPECT_EQ(cam.Priority(), 200);
    RunFor(world, 0.2);
    EXPECT_EQ(cam.Priority(), 0);
}

TEST(CameraNoiseEnablerTest, StartNoiseGivesTheCameraTheProfile) {
    engine::World world;
    vcam::NoiseProfile profile;
    auto& object = world.CreateObject("ShakeCam");
    auto& cam = object.AddComponent<vcam::VirtualCamera>();
    auto& enabler = object.AddComponent<CameraNoiseEnabler>();
    enabler.settings = &profile;
    EXPECT_EQ(cam.noise.profile, nullptr);
    enabler.StartNoise();
    EXPECT_EQ(cam.noise.profile.Get(), &profile);
}

TEST(ModificationCameraPreviewTest, FramesTheArrivingVehicleFromADollyThatRidesWithIt) {
    engine::World world;
    auto& preview = world.CreateObject("ArrivalCamera");
    auto& dolly = world.CreateObject("Dolly", &preview.transform());
    auto& cam = world.CreateObject("Vcam", &dolly.transform()).AddComponent<vcam::VirtualCamera>();
    cam.SetPriority(0);
    auto& camera = preview.AddComponent<ModificationCameraPreview>();
    camera.dollyPosition = &dolly.transform();
    camera.virtualCamera = &cam;
    camera.offset = {0.0f, 2.0f, -6.0f};
    // Left inactive so that InitiateCamera has to switch the object on itself.
    preview.SetActive(false);

    auto& vehicle = world.CreateObject("Engine");
    vehicle.transform().SetPosition({10.0f, 0.0f, 5.0f});
    vehicle.transform().SetEulerAngles({0.0f, 30.0f, 0.0f});
    camera.InitiateCamera(&vehicle.transform());

    EXPECT_TRUE(preview.activeSelf());
    const glm::vec3 p = dolly.transform().position();
    // The offset is added along the world axes: 10 + 0, 0 + 2 and 5 - 6 = -1. Turned with the
    // vehicle's 30 degrees, x would come out at 7 instead.
    EXPECT_NEAR(p.x, 10.0f, 1e-4f);
    EXPECT_NEAR(p.y, 2.0f, 1e-4f);
    EXPECT_NEAR(p.z, -1.0f, 1e-4f);
    // The vehicle's yaw of 30 degrees plus a quarter turn.
    EXPECT_NEAR(dolly.transform().eulerAngles().y, 120.0f, 1e-3f);
    EXPECT_EQ(cam.lookAt.Get(), &vehicle.transform());
    EXPECT_EQ(dolly.transform().parent(), &vehicle.transform());
    EXPECT_EQ(cam.Priority(), 100);

    // There is no second InitiateCamera call. The dolly goes from x 10 to 15 only because it is
    // now a child of the vehicle.
    vehicle.transform().Translate({5.0f, 0.0f, 0.0f});
    EXPECT_NEAR(dolly.transform().position().x, 15.0f, 1e-4f);
}

TEST(ModificationCameraPreviewTest, NoVehicleLeavesTheCameraAlone) {
    engine::World world;
    auto& preview = world.CreateObject("ArrivalCamera");
    auto& cam = preview.AddComponent<vcam::VirtualCamera>();
    cam.SetPriority(0);
    auto& camera = preview.AddComponent<ModificationCameraPreview>();
    camera.dollyPosition = &preview.transform();
    camera.virtualCamera = &cam;
    camera.InitiateCamera(nullptr);
    // With a vehicle the priority would have gone to 100, so 0 shows that the null was turned away
    // before the camera was raised.
    EXPECT_EQ(cam.Priority(), 0);
}

}  // namespace
}  // namespace trackside::test
