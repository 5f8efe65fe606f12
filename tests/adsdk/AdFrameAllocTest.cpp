// The network's share of a frame must not touch the heap while adverts are up: this program
// links the allocation counter.
#include <gtest/gtest.h>

#include "adsdk/AdNetwork.h"
#include "adsdk/BannerView.h"
#include "adsdk/RewardedAd.h"
#include "engine/World.h"
#include "tests/support/AllocationCounter.h"

namespace trackside::test {
namespace {

TEST(AdFrameAllocTest, FramesWithABannerUpAndARewardedCountdownAllocateNothing) {
    engine::World world;
    world.device().screen = {1280, 720};
    world.settings().Set("ads.rewardedCountdown", 30.0);
    auto& network = world.Service<adsdk::AdNetwork>();
    adsdk::BannerView banner(network, "unit", adsdk::AdSize::Adaptive, adsdk::AdPosition::Top);
    adsdk::RewardedAd rewarded(network, "unit");
    banner.LoadAd({});
    banner.Show();
    rewarded.LoadAd({});
    for (int i = 0; i < 40; ++i) world.Frame(0.1);
    ASSERT_TRUE(rewarded.Show());
    for (int i = 0; i < 5; ++i) world.Frame(0.1);

    SetCountingAllocations(true);
    for (int i = 0; i < 100; ++i) world.Frame(0.1);  // ten seconds of countdown
    SetCountingAllocations(false);
    EXPECT_EQ(CountedAllocations(), 0);
}

}  // namespace
}  // namespace trackside::test
