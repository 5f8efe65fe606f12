/*
 * Checks which car and camera count as the player's, where the car camera sits, and how a trailer
 * is towed and let go. Each test builds its own world from the fixture's ground and cars, changes
 * it through the components' public members, and steps it with RunFor. Registration is checked
 * without stepping a frame, while driving, camera placement and destruction are checked after
 * frames have run.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "tests/vehicle/VehicleFixture.h"
#include "vcam/CameraBrain.h"
#include "vehicle/CarCamera.h"
#include "vehicle/CarController.h"
#include "vehicle/PlayerVehicle.h"
#include "vehicle/Trailer.h"

namespace trackside::test {
namespace {

using vehicle::CarController;

TEST(PlayerVehicleTest, TheLastRegisteredCarUntilItLeavesOrIsDestroyedAndTheCameraFollowsIt) {
    engine::World world;
    auto& players = world.Service<vehicle::PlayerVehicle>();
    CarController& first = AddGroundAndCar(world);
    CarController& second = AddCar(world, "Second", glm::vec3(10, 0.6f, 0));
    auto& camera = world.CreateObject("CarCam").AddComponent<vehicle::CarCamera>();
    EXPECT_EQ(players.ActiveCamera(), &camera);
    EXPECT_EQ(players.Active(), nullptr);

    players.Register(first);
    players.Register(second);
    EXPECT_EQ(players.Active(), &second);
    // No frame has run since the cars were registered, so the camera's target has to switch inside
    // Register itself.
    EXPECT_EQ(camera.follow.Get(), &second.transform());
    players.Deregister(first);
    EXPECT_EQ(players.Active(), &second) << "only the player's car deregisters itself";
    EXPECT_EQ(camera.follow.Get(), &second.transform());
    players.Deregister(second);
    EXPECT_EQ(players.Active(), nullptr);
    EXPECT_FALSE(camera.follow);

    players.Register(second);
    // The car is destroyed while still registered. The 0.02 s that follow are one frame, and after
    // it Active must give null, not a dangling car.
    world.Destroy(&second.gameObject());
    RunFor(world, 0.02f);
    EXPECT_EQ(players.Active(), nullptr);

    // A camera enabled after the car was registered takes it at once; a disabled one leaves.
    players.Register(first);
    auto& later = world.CreateObject("LaterCam").AddComponent<vehicle::CarCamera>();
    EXPECT_EQ(later.follow.Get(), &first.transform());
    later.SetEnabled(false);
    // The first camera is still enabled here, yet it does not take over again when the newer one
    // leaves.
    EXPECT_EQ(players.ActiveCamera(), nullptr);
}

TEST(CarCameraTest, SitsBehindAndAboveItsCarAndHoldsTheViewWhenLetGo) {
    engine::World world;
    world.CreateObject("Brain").AddComponent<vcam::CameraBrain>();
    CarController& car = AddGroundAndCar(world);
    auto& camera = world.CreateObject("CarCam").AddComponent<vehicle::CarCamera>();
    camera.ApplyConfig({6.0f, 2.0f});
    world.Service<vehicle::PlayerVehicle>().Register(car);
    RunFor(world, 0.1f);
    // Held by value, so the last check still compares with this spot after the car has driven off.
    // For a car at z = 0 facing +Z it lies at z = -6, 2 above the car's position.
    const glm::vec3 behind =
        car.transform().position() - car.transform().forward() * 6.0f + glm::vec3(0, 2, 0);
    EXPECT_LT(glm::distance(camera.State().position, behind), 0.05f);

    camera.RemoveTarget();
    car.throttleInput = 1.0f;
    RunFor(world, 1.0f);
    EXPECT_LT(glm::distance(camera.State().position, behind), 0.05f) << "stays where the view was";
}

// A trailer on its own wheels hitched behind the car: pulled along when the car drives, left
// standing once unhitched.
TEST(TrailerHitchTest, PullsTheTrailerUntilUnhitched) {
    engine::World world;
    CarController& car = AddGroundAndCar(world);
    // Placed so that the hitch points already meet: the car's is at z = -2.4, and the trailer's at
    // -4.7 + 2.3 = -2.4, both at the same height. Change one of these numbers and the others have
    // to follow.
    CarController& trailerWheels = AddCar(world, "Trailer", glm::vec3(0, 0.6f, -4.7f));
    trailerWheels.canControl = false;
    // With no driven wheel the trailer cannot move off by itself, so the distance it covers comes
    // from the car.
    for (const auto& wheel : trailerWheels.wheels) wheel->drives = false;
    auto& trailer = trailerWheels.gameObject().AddComponent<vehicle::Trailer>();
    trailer.hitchPoint = glm::vec3(0, 0.3f, 2.3f);
    trailer.carHitchPoint = glm::vec3(0, 0.3f, -2.4f);
    RunFor(world, 0.5f);

    engine::LogCapture log;
    trailer.Attach(car);
    EXPECT_EQ(trailer.AttachedCar(), &car);
    car.throttleInput = 1.0f;
    RunFor(world, 3.0f);
    const float gap = car.transform().position().z - trailer.transform().position().z;
    EXPECT_GT(trailer.transform().position().z, 5.0f) << "pulled along";
    EXPECT_NEAR(gap, 4.7f, 0.3f) << "at the hitch";

    trailer.Detach();
    EXPECT_EQ(trailer.AttachedCar(), nullptr);
    car.throttleInput = 0.0f;
    car.brakeInput = 1.0f;
    RunFor(world, 3.0f);
    car.brakeInput = 0.0f;
    car.throttleInput = 1.0f;
    RunFor(world, 2.0f);
    // While hitched the gap stays near 4.7, so 5 more units show that the coupling no longer
    // holds.
    EXPECT_GT(car.transform().position().z - trailer.transform().position().z, gap + 5.0f)
        << "left behind";

    // This controller gets no wheels and no Rigidbody here. The refused hitch must leave the
    // trailer free and log its message exactly once.
    auto& ghost = world.CreateObject("Ghost").AddComponent<CarController>();
    trailer.Attach(ghost);
    EXPECT_EQ(trailer.AttachedCar(), nullptr);
    EXPECT_EQ(log.Count("Trailer on Trailer cannot hitch to Ghost"), 1);
}

}  // namespace
}  // namespace trackside::test
