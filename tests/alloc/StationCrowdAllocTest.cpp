// Thirty passengers walking at a station must not touch the heap between the frames in which
// they start a new leg of their walk.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "tests/game/passengers/StationScene.h"
#include "tests/support/AllocationCounter.h"

namespace trackside::test {
namespace {

TEST(StationCrowdAllocTest, ThirtyWalkingFiguresAllocateNothingPerFrame) {
    StationScene s;
    s.CoupleTheCoach();
    s.PlaceOver("crowdStation", "engine");
    ASSERT_TRUE(s.RunUntil(3, [&] { return s.Figures().size() == 30; }));
    // Their first frame picks the clip and starts the first leg.
    s.Frames(2);
    const auto walker = s.Figures().front();
    const glm::vec3 before = walker->transform().position();
    SetCountingAllocations(true);
    // The nearest platform spot is 2 m from its door: even a runner takes 0.7 s to get there.
    const int frames = 32;
    s.Frames(frames);
    SetCountingAllocations(false);
    EXPECT_EQ(s.Figures().size(), 30u) << "all still on their first leg";
    EXPECT_GT(glm::distance(walker->transform().position(), before), 0.5f) << "walking";
    EXPECT_EQ(CountedAllocations(), 0) << "over " << frames << " frames";
}

}  // namespace
}  // namespace trackside::test
