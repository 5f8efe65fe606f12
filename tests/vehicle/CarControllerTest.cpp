#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/CarController.h"
#include "vehicle/DashboardGearButton.h"
#include "vehicle/GlobalSettings.h"
#include "vehicle/PlayerVehicle.h"

namespace trackside::test {
namespace {

using vehicle::CarController;
using vehicle::DashboardGearButton;

// A car floating without gravity, so only its own forces move it; it faces +X, so its forward
// is not the world's.
class CarControllerTest : public ::testing::Test {
  protected:
    CarControllerTest() {
        auto& object = world.CreateObject("Car");
        object.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
        body = &object.AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetMass(1000.0f);
        car = &object.AddComponent<CarController>();
        Steps(1);
    }
    void Steps(int steps) {
        for (int i = 0; i < steps; ++i) world.Frame(0.02);
    }

    engine::World world;
    engine::Rigidbody* body = nullptr;
    CarController* car = nullptr;
};

TEST_F(CarControllerTest, SpeedAndDirectionFollowTheBodysMotionAlongTheCarsForward) {
    struct Case {
        glm::vec3 velocity;
        float kmh;
        int direction;
    } cases[] = {
        {{10, 0, 0}, 36.0f, 1},   // forward is +X
        {{-5, 0, 0}, 18.0f, -1},  // rolling backward
        {{0, 0, 7}, 0.0f, 0},     // sliding sideways is no motion along the car
        {{0.01f, 0, 0}, 0.036f, 0},
    };
    for (const Case& c : cases) {
        body->SetVelocity(c.velocity);
        EXPECT_NEAR(car->Speed(), c.kmh, 1e-3f) << c.velocity.x << "," << c.velocity.z;
        EXPECT_EQ(car->Direction(), c.direction) << c.velocity.x << "," << c.velocity.z;
    }
}

TEST_F(CarControllerTest, ThrottleDrivesInTheGearsDirectionAndTheBrakeSlowsTheCar) {
    world.Service<vehicle::GlobalSettings>().automaticReverse = false;
    car->throttleInput = 1.0f;
    Steps(50);  // 4000 N on 1000 kg for a second
    EXPECT_NEAR(body->velocity().x, 4.0f, 0.1f);
    EXPECT_EQ(car->Direction(), 1);

    car->throttleInput = 0.0f;
    car->brakeInput = 0.25f;  // 2000 N against the motion
    Steps(50);
    EXPECT_NEAR(body->velocity().x, 2.0f, 0.1f);

    car->brakeInput = 0.0f;
    car->SetGear(CarController::kNeutralGear);
    car->throttleInput = 1.0f;
    Steps(25);
    EXPECT_NEAR(body->velocity().x, 2.0f, 0.1f) << "neutral does not drive";

    car->SetGear(CarController::kReverseGear);
    Steps(100);
    EXPECT_NEAR(body->velocity().x, -6.0f, 0.1f);
    EXPECT_EQ(car->Direction(), -1);

    car->canControl = false;
    Steps(25);
    EXPECT_NEAR(body->velocity().x, -6.0f, 0.1f) << "without control the pedals do nothing";
}

TEST_F(CarControllerTest, AutomaticReverseSelectsReverseOnTheBrakeAtAStandstillOnly) {
    auto& settings = world.Service<vehicle::GlobalSettings>();
    car->brakeInput = 1.0f;
    settings.automaticReverse = false;
    Steps(2);
    EXPECT_EQ(car->currentGear(), CarController::kFirstGear);

    settings.automaticReverse = true;
    Steps(1);
    EXPECT_EQ(car->currentGear(), CarController::kReverseGear);
    car->brakeInput = 0.0f;
    car->throttleInput = 1.0f;
    Steps(1);
    EXPECT_EQ(car->currentGear(), CarController::kFirstGear);

    Steps(25);  // rolling forward now: the brake only brakes
    car->throttleInput = 0.0f;
    car->brakeInput = 0.1f;
    Steps(2);
    EXPECT_EQ(car->currentGear(), CarController::kFirstGear);
    EXPECT_EQ(car->Direction(), 1);
}

TEST_F(CarControllerTest, PlayerVehicleIsTheLastRegisteredCarUntilItLeavesOrIsDestroyed) {
    auto& players = world.Service<vehicle::PlayerVehicle>();
    auto& other = world.CreateObject("Other").AddComponent<CarController>();
    EXPECT_EQ(players.Active(), nullptr);
    players.Register(*car);
    players.Register(other);
    EXPECT_EQ(players.Active(), &other);
    players.Deregister(*car);
    EXPECT_EQ(players.Active(), &other) << "only the player's car deregisters itself";
    players.Deregister(other);
    EXPECT_EQ(players.Active(), nullptr);

    players.Register(other);
    world.Destroy(&other.gameObject());
    Steps(1);
    EXPECT_EQ(players.Active(), nullptr);
}

TEST_F(CarControllerTest, DashboardGearButtonPutsItsCodeIntoThePlayersCar) {
    auto& button = world.CreateObject("Gears").AddComponent<DashboardGearButton>();
    engine::LogCapture log;
    button.Apply();
    button.Apply();
    EXPECT_EQ(log.Count("DashboardGearButton on Gears has no player car"), 1);

    world.Service<vehicle::PlayerVehicle>().Register(*car);
    struct Case {
        int code;
        int gear;
    } cases[] = {{DashboardGearButton::kReverse, CarController::kReverseGear},
                 {DashboardGearButton::kNeutral, CarController::kNeutralGear},
                 {DashboardGearButton::kForward, CarController::kFirstGear}};
    for (const Case& c : cases) {
        button.gear = c.code;
        button.Apply();
        EXPECT_EQ(car->currentGear(), c.gear) << c.code;
    }
    button.gear = 7;
    button.Apply();
    EXPECT_EQ(car->currentGear(), CarController::kFirstGear);
    EXPECT_EQ(log.Count("DashboardGearButton on Gears has unknown gear code 7"), 1);
}

TEST(CarControllerWithoutBody, SaysSoOnceAndStaysStill) {
    engine::World world;
    engine::LogCapture log;
    auto& car = world.CreateObject("Ghost").AddComponent<CarController>();
    car.throttleInput = 1.0f;
    world.Frame(0.02);
    world.Frame(0.02);
    EXPECT_EQ(log.Count("CarController on Ghost has no Rigidbody"), 1);
    EXPECT_EQ(car.Speed(), 0.0f);
    EXPECT_EQ(car.Direction(), 0);
}

}  // namespace
}  // namespace trackside::test
