// Steady driving over a junction must not touch the heap: this program links the allocation
// counter and counts every allocation made while counting is on.
#include <gtest/gtest.h>

#include "game/flow/Kel_SceneManager.h"
#include "tests/game/train/TrainTestSupport.h"
#include "tests/support/AllocationCounter.h"

namespace trackside::test {
namespace {

// Drives from the start of track A up to speed and over the junction onto the left branch,
// until the rear wagon is past the junction's trigger. Returns the frames driven while counting.
int DriveOverTheJunction(TrainTrack& t, bool count) {
    const double junction = t.Track("trackA")->GetSpline().Length();
    t.engine->accelerate = 1.0f;
    while (t.RouteDistance(*t.vehicles[0]) < junction - 60.0) t.Frame();
    EXPECT_GT(t.follower().Speed(), 15.0f);
    SetCountingAllocations(count);
    int frames = 0;
    for (; frames < 60 * 20 && t.RouteDistance(*t.vehicles[3]) < junction + 20.0; ++frames)
        t.Frame();
    SetCountingAllocations(false);
    EXPECT_EQ(t.vehicles[3]->Tracer()->CurrentSpline(), t.Track("trackLeft"));
    return frames;
}

TEST(SteadyDrivingAllocTest, ATrainCrossingAJunctionAtSpeedAllocatesNothingPerFrame) {
    TrainTrack t;
    t.engine->currentMove = moveTracks::Left;
    // The first crossings size what grows to a high-water mark and then stays: the branch's list
    // of the tracers riding it, and the physics lists of trigger pairs, which take turns from
    // step to step and so need two crossings before both have grown.
    for (int warmUp = 0; warmUp < 2; ++warmUp) {
        DriveOverTheJunction(t, false);
        Kel_SceneManager::Instance().ResetTrainPos();
        Kel_SceneManager::Instance().ResetTrainPosToPercentage(0.2f);
        for (int i = 0; i < 30; ++i) t.Frame();
    }

    const int frames = DriveOverTheJunction(t, true);
    EXPECT_GT(frames, 100);
    EXPECT_EQ(CountedAllocations(), 0) << "over " << frames << " frames";
}

}  // namespace
}  // namespace trackside::test
