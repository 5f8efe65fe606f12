// Driving a car through turns with its camera following must not touch the heap once running.
#include <gtest/gtest.h>

#include "engine/World.h"
#include "tests/support/AllocationCounter.h"
#include "tests/vehicle/VehicleFixture.h"
#include "vcam/CameraBrain.h"
#include "vehicle/CarCamera.h"
#include "vehicle/PlayerVehicle.h"

namespace trackside::test {
namespace {

// The first second runs uncounted, so that whatever is set up on the first frames may still
// allocate. Changing the steering and pulling the handbrake inside the counted span brings those
// paths under the check too.
TEST(DrivingAllocTest, ACarDrivingAndTurningAllocatesNothingPerFrame) {
    engine::World world;
    world.CreateObject("Brain").AddComponent<vcam::CameraBrain>();
    vehicle::CarController& car = AddGroundAndCar(world);
    world.CreateObject("CarCam").AddComponent<vehicle::CarCamera>();
    world.Service<vehicle::PlayerVehicle>().Register(car);
    car.throttleInput = 1.0f;
    car.steerInput = 0.5f;
    RunFor(world, 1.0f);

    SetCountingAllocations(true);
    RunFor(world, 2.0f);
    car.steerInput = -1.0f;
    car.handbrakeInput = true;
    RunFor(world, 1.0f);
    // Counting stops before the checks, so that their own allocations stay out of the number.
    SetCountingAllocations(false);
    EXPECT_EQ(CountedAllocations(), 0);
    // A car standing still would prove little, so it must still be moving at the end.
    EXPECT_GT(car.Speed(), 1.0f);
}

}  // namespace
}  // namespace trackside::test
