// Steady traffic must not touch the heap: vehicles following their roads, braking and speeding
// up at the signalled crossings, the lights cycling and the distance culling checking every
// vehicle. Switching a vehicle off or on is not steady: the physics layer takes its colliders
// out and puts them back (docs/performance.md).
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "game/road/TrafficController.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

TEST(TrafficAllocTest, SteadyTrafficAtSignalledCrossingsAllocatesNothingPerFrame) {
    engine::World world;
    world.LoadSceneNow(SourceDir() / "tests/game/road/traffic-crossing.json");
    // The whole network stays in range: the checks run and switch nothing.
    world.FindById("traffic")->GetComponent<TrafficController>()->FarDistanceOfTraffic = 1000000;
    // A light cycle and a few culling rounds size whatever grows to a high-water mark.
    for (int i = 0; i < 60 * 50; ++i) world.Frame(1.0 / 60.0);
    std::vector<engine::Transform*> cars;
    for (const char* road : {"roadATraffic", "roadBTraffic"})
        for (engine::Transform* car : world.FindById(road)->transform().Children())
            cars.push_back(car);
    std::vector<glm::vec3> before;
    for (const engine::Transform* car : cars) before.push_back(car->position());

    SetCountingAllocations(true);
    for (int i = 0; i < 60 * 30; ++i) world.Frame(1.0 / 60.0);
    SetCountingAllocations(false);
    EXPECT_EQ(CountedAllocations(), 0) << "over half a minute of traffic";

    int moved = 0;
    for (size_t i = 0; i < cars.size(); ++i) moved += cars[i]->position() != before[i] ? 1 : 0;
    EXPECT_GT(moved, static_cast<int>(cars.size()) / 2);
}

}  // namespace
}  // namespace trackside::test
