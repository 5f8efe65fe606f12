/*
 * Drives the hand brake and the gear lever against a simulated car and reads back its velocity or
 * gear. The fixture registers one car as the player's, with gravity off so that nothing pulls on
 * it while a test runs. Tests set the velocity directly, press a control, run frames of 0.02 s and
 * compare. The hand brake test without a fixture builds its own world, because it has to start
 * with no car registered.
 */
#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameEvent.h"
#include "game/train/BrakeButton.h"
#include "game/train/GearButton.h"
#include "vehicle/CarController.h"
#include "vehicle/DashboardGearButton.h"
#include "vehicle/GlobalSettings.h"
#include "vehicle/PlayerVehicle.h"

namespace trackside::test {
namespace {

using vehicle::CarController;

// The player's car floating without gravity, facing +Z, with its hand brake and gear lever.
class CarControlsTest : public ::testing::Test {
  protected:
    CarControlsTest() {
        auto& object = world.CreateObject("Car");
        body = &object.AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        car = &object.AddComponent<CarController>();
        world.Service<vehicle::PlayerVehicle>().Register(*car);
        brake = &world.CreateObject("HandBrake").AddComponent<BrakeButton>();
        // Taken off the speed in m/s per second while the brake grips, so ten frames (0.2 s) cost
        // 2 m/s.
        brake->multiplier = 10.0f;
        dashboard = &world.CreateObject("Dashboard").AddComponent<vehicle::DashboardGearButton>();
        Steps(1);
    }
    void Steps(int steps) {
        for (int i = 0; i < steps; ++i) world.Frame(0.02);
    }
    GearButton& AddLever() {
        auto& lever = world.CreateObject("Lever").AddComponent<GearButton>();
        lever.button = dashboard;
        return lever;
    }

    // Members are destroyed in reverse order, so this has to stay declared above the world: a
    // lever in that world keeps a pointer to it.
    GameEvent channel;  // outlives the world's listeners
    engine::World world;
    engine::Rigidbody* body = nullptr;
    CarController* car = nullptr;
    BrakeButton* brake = nullptr;
    vehicle::DashboardGearButton* dashboard = nullptr;
};

// The limit is in km/h while velocities are in m/s: 2 / 3.6 = 0.556 m/s sits exactly on it and
// must not grip.
TEST_F(CarControlsTest, HandBrakeGripsOnlyACarRollingForwardFasterThanTwo) {
    struct Case {
        const char* name;
        glm::vec3 velocity;
        bool grips;
    } cases[] = {
        {"forward at 36 km/h", {0, 0, 10}, true},
        {"forward at 2 km/h", {0, 0, 2.0f / 3.6f}, false},
        {"reversing at 18 km/h", {0, 0, -5}, false},
    };
    for (const Case& c : cases) {
        body->SetVelocity(c.velocity);
        brake->StartBrake();
        Steps(10);  // 0.2 s at 10 m/s per second
        const glm::vec3 expected = c.grips ? c.velocity - glm::vec3(0, 0, 2) : c.velocity;
        EXPECT_NEAR(body->velocity().z, expected.z, 1e-3f) << c.name;
        // Without the release, a brake that gripped in one case would still be held in the next.
        brake->EndBrake();
    }
}

TEST_F(CarControlsTest, HandBrakeStopsAtZeroLetsGoOnReleaseAndIgnoresASlowPressUntilTheNext) {
    body->SetVelocity({0, 0, 10});
    brake->StartBrake();
    Steps(60);  // 1.2 s pull 12 m/s off: stops without rolling back
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f));

    // No second press here: the brake stays engaged after the car has stopped, so the new speed
    // drops from 10 to 8.
    body->SetVelocity({0, 0, 10});
    Steps(10);
    EXPECT_NEAR(body->velocity().z, 8.0f, 1e-3f) << "still held";
    brake->EndBrake();
    Steps(10);
    EXPECT_NEAR(body->velocity().z, 8.0f, 1e-3f) << "released";

    body->SetVelocity({0, 0, 0.5f});  // 1.8 km/h
    brake->StartBrake();
    // Speed is judged at the moment of the press, so speeding up while the button is held does not
    // make it grip.
    body->SetVelocity({0, 0, 10});
    Steps(10);
    EXPECT_NEAR(body->velocity().z, 10.0f, 1e-3f) << "a slow press does nothing";
    brake->EndBrake();
    brake->StartBrake();
    Steps(10);
    EXPECT_NEAR(body->velocity().z, 8.0f, 1e-3f) << "the next press grips";
}

TEST(HandBrakeWithoutPlayerCar, SaysSoOnceAndFindsACarRegisteredLater) {
    engine::World world;
    engine::LogCapture log;
    auto& brake = world.CreateObject("HandBrake").AddComponent<BrakeButton>();
    brake.StartBrake();
    brake.StartBrake();
    EXPECT_EQ(log.Count("BrakeButton on HandBrake finds no player car"), 1);
    EXPECT_FALSE(brake.IsBraking());

    auto& object = world.CreateObject("Car");
    auto& body = object.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    world.Service<vehicle::PlayerVehicle>().Register(object.AddComponent<CarController>());
    body.SetVelocity({0, 0, 10});
    // No frame has run since the car was registered: the press itself looks for the car again and
    // engages at once.
    brake.StartBrake();
    EXPECT_TRUE(brake.IsBraking());
}

TEST_F(CarControlsTest, GearLeverTurnsAutomaticReverseOffAndPutsItsGearIntoThePlayersCar) {
    auto& settings = world.Service<vehicle::GlobalSettings>();
    ASSERT_TRUE(settings.automaticReverse);
    // Adding the lever is enough to turn the setting off; no frame runs before the check.
    GearButton& lever = AddLever();
    EXPECT_FALSE(settings.automaticReverse);

    lever.ShowReverse();
    EXPECT_EQ(car->currentGear(), CarController::kReverseGear);
    lever.ShowForward();
    EXPECT_EQ(car->currentGear(), CarController::kFirstGear);
    lever.ClickButton();
    EXPECT_EQ(car->currentGear(), CarController::kReverseGear);

    // Its channel puts the car back into forward shortly after.
    lever.event = &channel;
    // The channel was assigned after the lever was already enabled, so it is switched off and on
    // to start listening. The car is still in reverse from the click, so first gear below can only
    // come from the channel.
    lever.SetEnabled(false);
    lever.SetEnabled(true);
    channel.Raise();
    Steps(3);
    EXPECT_EQ(car->currentGear(), CarController::kFirstGear);
}

}  // namespace
}  // namespace trackside::test
