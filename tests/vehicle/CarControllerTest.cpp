#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/CarController.h"
#include "vehicle/DashboardGearButton.h"
#include "vehicle/GlobalSettings.h"
#include "vehicle/PlayerVehicle.h"
#include "vehicle/Wheel.h"
#include "tests/vehicle/VehicleFixture.h"

namespace trackside::test {
namespace {

using vehicle::CarController;
using vehicle::DashboardGearButton;

class CarControllerTest : public ::testing::Test {
  protected:
    CarControllerTest() : car(AddGroundAndCar(world)) { RunFor(world, 1.0f); }

    engine::World world;
    CarController& car;
};

TEST_F(CarControllerTest, SettlesOnItsWheelsAndStaysStillWithoutInput) {
    const glm::vec3 start = car.transform().position();
    RunFor(world, 2.0f);
    EXPECT_NEAR(car.transform().position().y, start.y, 0.01f);
    EXPECT_LT(car.Speed(), 0.1f);
    for (const auto& wheel : car.wheels) EXPECT_TRUE(wheel->isGrounded());
}

TEST_F(CarControllerTest, ThrottleAcceleratesThroughTheGearsAndTheBrakeStopsTheCar) {
    world.Service<vehicle::GlobalSettings>().automaticReverse = false;
    car.throttleInput = 1.0f;
    RunFor(world, 6.0f);
    EXPECT_GT(car.Speed(), 50.0f);
    EXPECT_EQ(car.Direction(), 1);
    EXPECT_GT(car.currentGear(), CarController::kFirstGear) << "the automatic gearbox shifts up";
    EXPECT_GT(car.transform().position().z, 30.0f);
    EXPECT_NEAR(car.transform().position().x, 0.0f, 0.5f) << "straight ahead";

    car.throttleInput = 0.0f;
    car.brakeInput = 1.0f;
    RunFor(world, 4.0f);
    EXPECT_LT(car.Speed(), 0.5f);
    EXPECT_EQ(car.currentGear() >= CarController::kFirstGear, true) << "no reverse without automatic reverse";
    const float stopped = car.transform().position().z;
    RunFor(world, 1.0f);
    EXPECT_NEAR(car.transform().position().z, stopped, 0.05f) << "a held brake does not creep";
}

TEST_F(CarControllerTest, SteeringRightTurnsTowardPositiveXAndTheLockNarrowsWithSpeed) {
    car.throttleInput = 0.6f;
    car.steerInput = 1.0f;
    RunFor(world, 0.1f);
    const float lockSlow = car.SteerAngle();
    EXPECT_NEAR(lockSlow, car.maxSteerAngle, 2.0f);
    RunFor(world, 3.0f);
    EXPECT_GT(car.transform().position().x, 2.0f);
    const float yaw = car.transform().eulerAngles().y;
    EXPECT_GT(yaw, 20.0f);
    EXPECT_LT(yaw, 180.0f);

    car.steerInput = 0.0f;
    car.throttleInput = 1.0f;
    RunFor(world, 4.0f);
    car.steerInput = -1.0f;
    RunFor(world, 0.02f);
    EXPECT_LT(car.SteerAngle(), 0.0f) << "negative input turns left";
    EXPECT_LT(-car.SteerAngle(), lockSlow - 5.0f) << "less lock at speed, at " << car.Speed() << " km/h";
}

TEST_F(CarControllerTest, HandbrakeAloneStopsARollingCar) {
    car.throttleInput = 1.0f;
    RunFor(world, 3.0f);
    ASSERT_GT(car.Speed(), 25.0f);
    car.throttleInput = 0.0f;
    car.handbrakeInput = true;
    RunFor(world, 4.0f);
    EXPECT_LT(car.Speed(), 0.5f);
}

TEST_F(CarControllerTest, ReverseByTheBrakeAtAStandstillOrByTheGear) {
    auto& settings = world.Service<vehicle::GlobalSettings>();
    car.brakeInput = 1.0f;
    RunFor(world, 3.0f);
    EXPECT_EQ(car.currentGear(), CarController::kReverseGear);
    EXPECT_EQ(car.Direction(), -1);
    EXPECT_LT(car.transform().position().z, -1.0f);
    EXPECT_LE(car.Speed(), car.maxReverseSpeed + 1.0f);

    car.brakeInput = 0.0f;
    car.throttleInput = 1.0f;  // in that reverse the throttle brakes, then drives forward
    RunFor(world, 3.0f);
    EXPECT_EQ(car.currentGear() >= CarController::kFirstGear, true);
    EXPECT_EQ(car.Direction(), 1);

    car.throttleInput = 0.0f;
    car.brakeInput = 1.0f;
    RunFor(world, 3.0f);
    settings.automaticReverse = false;
    car.brakeInput = 0.0f;
    car.SetGear(CarController::kReverseGear);
    car.throttleInput = 1.0f;
    RunFor(world, 2.0f);
    EXPECT_EQ(car.Direction(), -1) << "the reverse gear drives backward on the throttle";
}

TEST_F(CarControllerTest, WithoutControlOrInNeutralThePedalsDoNothing) {
    car.throttleInput = 1.0f;
    car.canControl = false;
    RunFor(world, 2.0f);
    EXPECT_LT(car.Speed(), 0.1f);
    car.canControl = true;
    car.SetGear(CarController::kNeutralGear);
    RunFor(world, 2.0f);
    EXPECT_LT(car.Speed(), 0.1f);
    EXPECT_EQ(car.GearText(), "N");
}

TEST(CarControllerDeterminism, SameInputsGiveTheSameDrive) {
    auto drive = [] {
        engine::World world;
        CarController& car = AddGroundAndCar(world);
        car.throttleInput = 1.0f;
        car.steerInput = 0.4f;
        RunFor(world, 2.0f);
        car.handbrakeInput = true;
        RunFor(world, 1.0f);
        return std::make_pair(car.transform().position(), car.transform().rotation());
    };
    const auto first = drive();
    const auto second = drive();
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second);
}

TEST_F(CarControllerTest, SpeedAndDirectionFollowTheBodysMotionAlongTheCarsForward) {
    struct Case {
        glm::vec3 velocity;
        float kmh;
        int direction;
    } cases[] = {
        {{0, 0, 10}, 36.0f, 1},
        {{0, 0, -5}, 18.0f, -1},
        {{7, 0, 0}, 0.0f, 0},  // sliding sideways is no motion along the car
        {{0, 0, 0.01f}, 0.036f, 0},
    };
    for (const Case& c : cases) {
        car.body()->SetVelocity(c.velocity);
        EXPECT_NEAR(car.Speed(), c.kmh, 0.05f) << c.velocity.x << "," << c.velocity.z;
        EXPECT_EQ(car.Direction(), c.direction) << c.velocity.x << "," << c.velocity.z;
    }
}

TEST_F(CarControllerTest, GearsAndTheirTexts) {
    struct Case {
        int gear;
        int expected;
        const char* text;
    } cases[] = {{-3, CarController::kReverseGear, "R"}, {0, 0, "N"}, {3, 3, "3"}, {12, 5, "5"}};
    for (const Case& c : cases) {
        car.SetGear(c.gear);
        EXPECT_EQ(car.currentGear(), c.expected) << c.gear;
        EXPECT_EQ(car.GearText(), c.text) << c.gear;
    }
    car.ShiftDown();
    EXPECT_EQ(car.currentGear(), 4);
}

TEST_F(CarControllerTest, DashboardGearButtonPutsItsCodeIntoThePlayersCar) {
    auto& button = world.CreateObject("Gears").AddComponent<DashboardGearButton>();
    engine::LogCapture log;
    button.Apply();
    button.Apply();
    EXPECT_EQ(log.Count("DashboardGearButton on Gears has no player car"), 1);

    world.Service<vehicle::PlayerVehicle>().Register(car);
    struct Case {
        int code;
        int gear;
    } cases[] = {{DashboardGearButton::kReverse, CarController::kReverseGear},
                 {DashboardGearButton::kNeutral, CarController::kNeutralGear},
                 {DashboardGearButton::kForward, CarController::kFirstGear}};
    for (const Case& c : cases) {
        button.gear = c.code;
        button.Apply();
        EXPECT_EQ(car.currentGear(), c.gear) << c.code;
    }
    button.gear = 7;
    button.Apply();
    EXPECT_EQ(car.currentGear(), CarController::kFirstGear);
    EXPECT_EQ(log.Count("DashboardGearButton on Gears has unknown gear code 7"), 1);
}

TEST(CarControllerWheels, TheCarsOwnBodyUnderTheMountsDoesNotStopTheWheelsRays) {
    engine::World world;
    CarController& car = AddGroundAndCar(world);
    RunFor(world, 2.0f);
    const float plain = car.transform().position().y;

    engine::World plated;
    CarController& skid = AddGroundAndCar(plated);
    skid.gameObject().SetActive(false);
    auto* box = skid.gameObject().GetComponent<engine::BoxCollider>();
    box->center = glm::vec3(0.0f, -0.2f, 0.0f);  // a skid plate between the mounts and the road
    box->size = glm::vec3(1.8f, 0.2f, 4.0f);
    skid.gameObject().SetActive(true);
    RunFor(plated, 2.0f);
    for (const auto& wheel : skid.wheels) EXPECT_TRUE(wheel->isGrounded());
    EXPECT_NEAR(skid.transform().position().y, plain, 0.01f);
}

TEST(CarControllerWheels, AWheelWithoutSizeIsLeftOutWithAWord) {
    engine::World world;
    engine::LogCapture log;
    auto& object = world.CreateObject("Cart");
    object.SetActive(false);
    object.AddComponent<engine::Rigidbody>();
    auto& car = object.AddComponent<CarController>();
    auto& good = world.CreateObject("Good", &object.transform()).AddComponent<vehicle::Wheel>();
    auto& flat = world.CreateObject("Flat", &object.transform()).AddComponent<vehicle::Wheel>();
    flat.radius = 0.0f;
    car.wheels = {&good, &flat};
    object.SetActive(true);
    EXPECT_EQ(log.Count("CarController on Cart: wheel Flat needs a radius above 0"), 1);
    ASSERT_EQ(car.wheels.size(), 1u);
    EXPECT_EQ(car.wheels[0].Get(), &good);
}

TEST(CarControllerWithoutBody, SaysSoOnceAndStaysStill) {
    engine::World world;
    engine::LogCapture log;
    auto& car = world.CreateObject("Ghost").AddComponent<CarController>();
    car.throttleInput = 1.0f;
    world.Frame(0.02);
    world.Frame(0.02);
    EXPECT_EQ(log.Count("CarController on Ghost has no Rigidbody"), 1);
    EXPECT_EQ(log.Count("CarController on Ghost has no wheels"), 1);
    EXPECT_EQ(car.Speed(), 0.0f);
    EXPECT_EQ(car.Direction(), 0);
}

}  // namespace
}  // namespace trackside::test
