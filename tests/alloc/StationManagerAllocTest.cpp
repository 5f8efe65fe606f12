// Steady station manager play must not touch the heap: trains running, placing their wagons,
// switching onto the bypass and back, their trigger boxes passing each other's stretch.
#include <gtest/gtest.h>

#include "tests/support/AllocationCounter.h"
#include "tests/support/StationManagerLoop.h"

namespace trackside::test {
namespace {

TEST(StationManagerAllocTest, SelfRunningTrainsThroughTheirSwitchesAllocateNothingPerFrame) {
    StationManagerLoop network(20, 5);
    // A whole lap first: every list that grows to a high-water mark (the bypass's riders, the
    // physics pairs) has grown by then. 2000 m at 15 m/s.
    for (int i = 0; i < 60 * 140; ++i) network.Frame();
    int onBypass = 0;
    SetCountingAllocations(true);
    for (int i = 0; i < 60 * 20; ++i) {
        network.Frame();
        for (const StationManagerTrainController* train : network.Trains())
            onBypass += train->Follower()->CurrentSpline() == network.Bypass();
    }
    SetCountingAllocations(false);
    EXPECT_EQ(CountedAllocations(), 0);
    EXPECT_GT(onBypass, 0) << "the trains take the bypass";
    for (const StationManagerTrainController* train : network.Trains())
        EXPECT_FALSE(train->hasReachedEnd);
}

}  // namespace
}  // namespace trackside::test
