/*
 * Drives a car in a simulated world and checks its motion, gears, recovery and warnings. A test
 * sets the car's input fields, runs the world for some seconds and reads the result. Inputs, gear
 * and speed carry over from one run to the next, so the order of the steps within a test matters.
 * Tests on the fixture start with a car already settled on the ground, while the others build
 * their own world for a different ground, body or set of wheels. Speed() is in km/h, body
 * velocities are in m/s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/vehicle/VehicleFixture.h"
#include "vehicle/CarController.h"
#include "vehicle/DashboardGearButton.h"
#include "vehicle/GlobalSettings.h"
#include "vehicle/PlayerVehicle.h"
#include "vehicle/Wheel.h"

namespace trackside::test {
namespace {

using vehicle::CarController;
using vehicle::DashboardGearButton;

class CarControllerTest : public ::testing::Test {
  protected:
    // The second of running lets the car come to rest on its wheels before a test begins.
    CarControllerTest() : car(AddGroundAndCar(world)) { RunFor(world, 1.0f); }

    // Has to stay declared before car: members are initialised in this order, and car's
    // initialiser builds into the world.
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
    // With automatic reverse on, a brake held at a standstill would drive the car backward, and
    // the checks after the stop would fail.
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
    EXPECT_EQ(car.currentGear() >= CarController::kFirstGear, true)
        << "no reverse without automatic reverse";
    const float stopped = car.transform().position().z;
    // Another second with the brake still held, to tell a car that stands from one that is only
    // slow.
    RunFor(world, 1.0f);
    EXPECT_NEAR(car.transform().position().z, stopped, 0.05f) << "a held brake does not creep";
}

TEST_F(CarControllerTest, SteeringRightTurnsTowardPositiveXAndTheLockNarrowsWithSpeed) {
    car.throttleInput = 0.6f;
    car.steerInput = 1.0f;
    // Long enough for the wheels to turn but too short to gain much speed, so the lock is still
    // close to its maximum.
    RunFor(world, 0.1f);
    const float lockSlow = car.SteerAngle();
    EXPECT_NEAR(lockSlow, car.maxSteerAngle, 2.0f);
    RunFor(world, 3.0f);
    EXPECT_GT(car.transform().position().x, 2.0f);
    const float yaw = car.transform().eulerAngles().y;
    EXPECT_GT(yaw, 20.0f);
    // The upper bound keeps an angle such as 340, which is a left turn of 20 degrees, from passing
    // as a right turn.
    EXPECT_LT(yaw, 180.0f);

    car.steerInput = 0.0f;
    car.throttleInput = 1.0f;
    RunFor(world, 4.0f);
    car.steerInput = -1.0f;
    // Reads the lock right after the input, while the car still has the speed it gained in the 4
    // seconds before.
    RunFor(world, 0.02f);
    EXPECT_LT(car.SteerAngle(), 0.0f) << "negative input turns left";
    // Left angles are negative, hence the minus sign. The lock has to be at least 5 degrees
    // smaller than at the start.
    EXPECT_LT(-car.SteerAngle(), lockSlow - 5.0f)
        << "less lock at speed, at " << car.Speed() << " km/h";
}

TEST_F(CarControllerTest, HandbrakeAloneStopsARollingCar) {
    car.throttleInput = 1.0f;
    RunFor(world, 3.0f);
    // Makes sure there is a roll to stop, or the check at the end would pass for a car that never
    // moved.
    ASSERT_GT(car.Speed(), 25.0f);
    car.throttleInput = 0.0f;
    car.handbrakeInput = true;
    RunFor(world, 4.0f);
    EXPECT_LT(car.Speed(), 0.5f);
}

TEST_F(CarControllerTest, ReverseByTheBrakeAtAStandstillOrByTheGear) {
    auto& settings = world.Service<vehicle::GlobalSettings>();
    // Relies on automatic reverse being on by default: a brake held at a standstill selects
    // reverse and then works as the throttle.
    car.brakeInput = 1.0f;
    RunFor(world, 3.0f);
    EXPECT_EQ(car.currentGear(), CarController::kReverseGear);
    EXPECT_EQ(car.Direction(), -1);
    EXPECT_LT(car.transform().position().z, -1.0f);
    // Speed() is positive in reverse too, so it is compared with the limit directly and
    // Direction() tells the way.
    EXPECT_LE(car.Speed(), car.maxReverseSpeed + 1.0f);

    car.brakeInput = 0.0f;
    car.throttleInput = 1.0f;  // in that reverse the throttle brakes, then drives forward
    RunFor(world, 3.0f);
    EXPECT_EQ(car.currentGear() >= CarController::kFirstGear, true);
    EXPECT_EQ(car.Direction(), 1);

    car.throttleInput = 0.0f;
    car.brakeInput = 1.0f;
    RunFor(world, 3.0f);
    // Now the gear chosen by hand decides. The full throttle that ended the automatic reverse
    // above has to drive backward here.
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
    // The throttle is still fully down from the first half. Neutral is set before another frame
    // runs, so control comes back without any drive reaching the wheels.
    car.SetGear(CarController::kNeutralGear);
    RunFor(world, 2.0f);
    EXPECT_LT(car.Speed(), 0.1f);
    EXPECT_EQ(car.GearText(), "N");
}

// Off the throttle the tyres, the air and, in gear, the engine slow the car: from 11 m/s a
// car in gear loses about 1 m/s in 2 s, one in neutral about half as much, and the air holds a
// faster car back harder.
TEST_F(CarControllerTest, OffTheThrottleTheCarSlowsAsARealOneDoes) {
    struct Case {
        float from;
        bool neutral;
        float minLoss, maxLoss;  // m/s over 2 s
    } cases[] = {{11.0f, false, 0.7f, 1.3f}, {11.0f, true, 0.3f, 0.6f}, {30.0f, true, 0.8f, 1.4f}};
    for (const Case& c : cases) {
        // Each case gets a fresh world, so no speed or gear is left over from the one before.
        engine::World coasting;
        CarController& coaster = AddGroundAndCar(coasting);
        RunFor(coasting, 1.0f);
        if (c.neutral) coaster.SetGear(CarController::kNeutralGear);
        coaster.body()->SetVelocity(glm::vec3(0.0f, 0.0f, c.from));
        RunFor(coasting, 2.0f);
        // The car points along +Z, so the drop in z velocity is the speed lost.
        const float loss = c.from - coaster.body()->velocity().z;
        EXPECT_GT(loss, c.minLoss) << c.from << (c.neutral ? " in neutral" : " in gear");
        EXPECT_LT(loss, c.maxLoss) << c.from << (c.neutral ? " in neutral" : " in gear");
    }
}

TEST_F(CarControllerTest, FullThrottleStillReachesTopSpeed) {
    car.throttleInput = 1.0f;
    RunFor(world, 12.0f);
    // The car has to come within 5% of its top speed but never end above it, and be in its highest
    // gear by then.
    EXPECT_GT(car.Speed(), 0.95f * car.maxSpeed);
    EXPECT_LE(car.Speed(), car.maxSpeed);
    EXPECT_EQ(car.currentGear(), car.gearCount);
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
        // make_pair copies the values, which are needed after this world is gone.
        return std::make_pair(car.transform().position(), car.transform().rotation());
    };
    const auto first = drive();
    const auto second = drive();
    // Compared without a tolerance: two worlds given the same inputs must agree to the last bit
    // that counts.
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second);
}

// No frame runs between setting the velocity and reading it, so both values come straight from the
// body. 10 m/s times 3.6 gives 36 km/h, and -5 m/s gives 18 km/h with direction -1. At 0.01 m/s
// the direction is already 0, so a car that barely moves counts as standing.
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

// Gears out of range are clamped: -3 becomes reverse and 12 becomes 5, the highest gear of this
// car.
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
    // Starts from gear 5, which the last case left behind.
    car.ShiftDown();
    EXPECT_EQ(car.currentGear(), 4);
}

TEST_F(CarControllerTest, DashboardGearButtonPutsItsCodeIntoThePlayersCar) {
    auto& button = world.CreateObject("Gears").AddComponent<DashboardGearButton>();
    engine::LogCapture log;
    // No player car is registered yet. Pressing twice must give one warning, not one per press.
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
    // The button's codes are its own and not gear numbers. Forward means first gear, from where
    // the gearbox can go on.
    for (const Case& c : cases) {
        button.gear = c.code;
        button.Apply();
        EXPECT_EQ(car.currentGear(), c.gear) << c.code;
    }
    // An unknown code leaves the gear alone, so the car is still in first from the last case.
    button.gear = 7;
    button.Apply();
    EXPECT_EQ(car.currentGear(), CarController::kFirstGear);
    EXPECT_EQ(log.Count("DashboardGearButton on Gears has unknown gear code 7"), 1);
}

// Driven off the end of a small ground, the car falls; once it is more than fallDepth below
// where it last stood, recoverDelay seconds later it stands there again, upright and still.
TEST(CarControllerRecovery, ACarFallenOffTheGroundIsPutBackAtTheEdgeItLeft) {
    engine::World world;
    auto& ground = world.CreateObject("Ground");
    // The ground is set up while inactive, so it has its place and size when it becomes active.
    // Its top is at y = 0, and it ends 20 m from the origin on each side.
    ground.SetActive(false);
    ground.transform().SetPosition(glm::vec3(0.0f, -0.5f, 0.0f));
    ground.AddComponent<engine::BoxCollider>().size = glm::vec3(40.0f, 1.0f, 40.0f);
    ground.SetActive(true);
    CarController& car = AddCar(world, "Car", glm::vec3(0.0f, 0.6f, 0.0f));
    RunFor(world, 1.0f);
    const float restY = car.transform().position().y;
    engine::LogCapture log;

    car.throttleInput = 0.5f;
    // -1 means it has not happened yet. Both times are taken on the same frame clock, so their
    // difference can be compared with recoverDelay.
    float fellAt = -1.0f, recoveredAt = -1.0f, lowest = restY;
    // Ends with the first recovery, or after 12 seconds if there is none.
    for (float t = 0.0f; t < 12.0f && recoveredAt < 0.0f; t += 0.02f) {
        world.Frame(0.02);
        lowest = std::min(lowest, car.transform().position().y);
        if (fellAt < 0.0f && car.transform().position().y < restY - car.fallDepth) fellAt = t;
        if (car.recoveries() > 0) recoveredAt = t;
    }
    // Released at once, or the car would drive off the same edge again.
    car.throttleInput = 0.0f;
    ASSERT_GE(fellAt, 0.0f) << "drove off the edge";
    ASSERT_GE(recoveredAt, 0.0f);
    EXPECT_NEAR(recoveredAt - fellAt, car.recoverDelay, 0.05f);
    // Shows that the car really dropped, rather than being put back at the edge early.
    EXPECT_LT(lowest, restY - 10.0f);
    EXPECT_EQ(log.Count("CarController on Car put back on its wheels"), 1);

    RunFor(world, 1.0f);
    const glm::vec3 at = car.transform().position();
    EXPECT_NEAR(at.x, 0.0f, 0.5f);
    EXPECT_GT(at.z, 15.0f) << "where it last stood, not where it started";
    // The ground ends at z = 20 and the front wheels are 1.2 m ahead of the car's origin, so the
    // car has to stand before 18.8.
    EXPECT_LT(at.z, 20.0f - 1.2f) << "with its front wheels still on the ground";
    EXPECT_NEAR(at.y, restY, 0.05f);
    EXPECT_GT(car.transform().up().y, 0.99f);
    EXPECT_LT(car.Speed(), 0.5f);
    for (const auto& wheel : car.wheels) EXPECT_TRUE(wheel->isGrounded());
    EXPECT_EQ(car.recoveries(), 1);
}

// A car that lands on its roof, or rolls onto its side and comes to rest leaning on its body's
// edge, is righted where it last stood once it has lain there for recoverDelay seconds, and
// stays put; with no delay it is left lying.
TEST(CarControllerRecovery, ACarOnItsRoofOrSideIsRightedAfterTheDelay) {
    struct Case {
        const char* name;
        glm::vec3 euler;
        float recoverDelay;
        // An up of 0.94 is a tilt of about 20 degrees. The side case allows that much because the
        // car may roll back from 90 degrees until its edge holds it.
        float lyingUp;  // its up's height, at most, as it lies
    } cases[] = {{"roof", {0, 30, 180}, 2.5f, -0.9f},
                 {"side", {0, 30, 90}, 2.5f, 0.94f},
                 {"roof, no delay", {0, 30, 180}, 0.0f, -0.9f}};
    for (const Case& c : cases) {
        engine::World world;
        CarController& car = AddGroundAndCar(world);
        car.recoverDelay = c.recoverDelay;
        RunFor(world, 1.0f);
        const glm::vec3 stood = car.transform().position();
        // Dropped 3 m to the side and turned by 30 degrees, so that being righted on the spot
        // would fail the position and heading checks below.
        car.transform().SetPositionAndRotation(stood + glm::vec3(3.0f, 1.0f, 0.0f),
                                               engine::EulerToQuat(c.euler));
        float recoveredAt = -1.0f, lyingUp = 1.0f;
        for (int frame = 1; frame <= 400 && recoveredAt < 0.0f; ++frame) {
            // Read before the frame, so that after the loop it holds the pose the car was lying in
            // and not the righted one.
            lyingUp = car.transform().up().y;
            world.Frame(0.02);
            if (car.recoveries() > 0) recoveredAt = 0.02f * static_cast<float>(frame);
        }
        EXPECT_LT(lyingUp, c.lyingUp) << c.name;
        // A delay of 0 turns recovery off, so the loop has run its full 400 frames, 8 seconds,
        // without one.
        if (c.recoverDelay == 0.0f) {
            EXPECT_LT(recoveredAt, 0.0f) << c.name << ": left lying";
            continue;
        }
        // The count starts only when the car has come to rest, so recovery may come later than the
        // delay but not sooner. The 0.001 allows for rounding in the frame time.
        EXPECT_GE(recoveredAt, c.recoverDelay - 0.001f) << c.name;
        EXPECT_LT(recoveredAt, c.recoverDelay + 1.5f) << c.name << ": once it came to rest";
        // Longer than the delay of 2.5 s, so a second recovery would show up in the count.
        RunFor(world, 3.0f);
        EXPECT_EQ(car.recoveries(), 1) << c.name << ": once";
        EXPECT_GT(car.transform().up().y, 0.99f) << c.name;
        EXPECT_NEAR(car.transform().eulerAngles().y, 0.0f, 1.0f)
            << c.name << ": facing as it stood";
        EXPECT_NEAR(glm::distance(car.transform().position(), stood), 0.0f, 0.05f) << c.name;
        EXPECT_LT(car.Speed(), 0.1f) << c.name;
    }
}

// Standing level with every wheel in the air (a truck crane on its outriggers, here a block
// under the body) is no reason to move the car.
TEST(CarControllerRecovery, ACarStandingLevelOffItsWheelsIsLeftAlone) {
    engine::World world;
    CarController& car = AddGroundAndCar(world);
    auto& block = world.CreateObject("Block");
    block.SetActive(false);
    // The block reaches from the ground to y = 1 and is narrower than the car, so it carries the
    // body between the wheels.
    block.transform().SetPosition(glm::vec3(0.0f, 0.5f, 10.0f));
    block.AddComponent<engine::BoxCollider>().size = glm::vec3(1.0f, 1.0f, 2.0f);
    block.SetActive(true);
    car.transform().SetPosition(glm::vec3(0.0f, 1.0f, 10.0f));
    RunFor(world, 6.0f);
    // Without this the test would prove nothing, as a car on its wheels has no reason to be
    // recovered anyway.
    for (const auto& wheel : car.wheels) EXPECT_FALSE(wheel->isGrounded());
    EXPECT_GT(car.transform().up().y, 0.99f);
    EXPECT_EQ(car.recoveries(), 0);
    EXPECT_NEAR(car.transform().position().z, 10.0f, 0.1f);
}

TEST(CarControllerWheels, TheCarsOwnBodyUnderTheMountsDoesNotStopTheWheelsRays) {
    engine::World world;
    CarController& car = AddGroundAndCar(world);
    RunFor(world, 2.0f);
    // The ride height of an ordinary car, to compare the plated one with.
    const float plain = car.transform().position().y;

    engine::World plated;
    CarController& skid = AddGroundAndCar(plated);
    // The collider is changed while the car is inactive, so the car starts again with the new box
    // in place.
    skid.gameObject().SetActive(false);
    auto* box = skid.gameObject().GetComponent<engine::BoxCollider>();
    // The box spans 0.3 to 0.1 below the car's origin. If a wheel's ray stopped at it, the car
    // would ride at a different height than the plain one.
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
    // Body and wheels are put together while inactive. The wheel check runs on activation, so the
    // list has to be complete by then, and the warning is there without running a frame.
    object.SetActive(false);
    object.AddComponent<engine::Rigidbody>();
    auto& car = object.AddComponent<CarController>();
    auto& good = world.CreateObject("Good", &object.transform()).AddComponent<vehicle::Wheel>();
    auto& flat = world.CreateObject("Flat", &object.transform()).AddComponent<vehicle::Wheel>();
    flat.radius = 0.0f;
    car.wheels = {&good, &flat};
    object.SetActive(true);
    EXPECT_EQ(log.Count("CarController on Cart: wheel Flat needs a radius above 0"), 1);
    // The bad wheel is dropped from the list itself. The assertion also guards the index below.
    ASSERT_EQ(car.wheels.size(), 1u);
    EXPECT_EQ(car.wheels[0].Get(), &good);
}

TEST(CarControllerWithoutBody, SaysSoOnceAndStaysStill) {
    engine::World world;
    engine::LogCapture log;
    auto& car = world.CreateObject("Ghost").AddComponent<CarController>();
    car.throttleInput = 1.0f;
    // Two frames, so that a warning repeated each frame would be counted twice.
    world.Frame(0.02);
    world.Frame(0.02);
    EXPECT_EQ(log.Count("CarController on Ghost has no Rigidbody"), 1);
    EXPECT_EQ(log.Count("CarController on Ghost has no wheels"), 1);
    EXPECT_EQ(car.Speed(), 0.0f);
    EXPECT_EQ(car.Direction(), 0);
}

}  // namespace
}  // namespace trackside::test
