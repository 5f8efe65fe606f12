/*
 * Checks how an ad call is turned into prefs for the ad manager. A table of calls runs through
 * SetAdCall, and each row compares the request flags, the remembered location and the stored
 * record of the call. A separate test follows the reward flag from payout to consumption.
 */
#include <gtest/gtest.h>

#include "engine/World.h"
#include "game/ads/WexAdCaller.h"
#include "tests/support/GameTestSupport.h"

namespace trackside::test {
namespace {

// One call and its expected traces. The flag names the single request that may be raised, and
// lastAfter the location remembered afterwards.
struct AdCallCase {
    AdType type;
    AdLocation location;
    bool on;
    const char* flag;  // nullptr: no flag raised
    AdLocation lastAfter;
    const char* adCallKey;
};

class WexAdCallerTest : public ::testing::TestWithParam<AdCallCase> {
  protected:
    InstalledPrefs prefs;
    engine::World world;
};

TEST_P(WexAdCallerTest, RaisesTheFlagAndRemembersTheLocation) {
    const AdCallCase& c = GetParam();
    // Starts from a location that no row passes in, so a call that leaves the memory alone can be
    // told from one that writes it.
    world.Service<AdCallMemory>().lastAdLocation = AdLocation::MenuReward;
    WexAdCaller::SetAdCall(c.type, c.location, c.on);
    for (const char* flag :
         {"PauseAdCallDB", "LvlCompleteAdCallDB", "LvlFailedAdCallDB", "RewardAdCallDB",
          "BannerAdCallDBShow", "BannerAdCallDBHide", "MRECAdCallDBShow", "MRECAdCallDBHide"}) {
        // The null test comes first: a row without a flag expects 0 for all eight, and the string
        // comparison is never reached.
        const bool expected = c.flag && std::string(flag) == c.flag;
        EXPECT_EQ(prefs.store().GetInt(flag), expected ? 1 : 0) << flag;
    }
    EXPECT_EQ(WexAdCaller::lastAdLocation(), c.lastAfter);
    // Stored even when the call raises no flag and leaves the remembered location unchanged, as in
    // the CloseAd row.
    EXPECT_EQ(prefs.store().GetString("AdLocation"), AdLocationName(c.location));
    // The default of -1 separates a key that was never written from a call recorded as off.
    EXPECT_EQ(prefs.store().GetInt(c.adCallKey, -1), c.on ? 1 : 0);
}

// Switching off means different things by type: a banner turned off raises its hide flag, while an
// interstitial at LevelFail raises its usual flag even with on = false. CloseAd raises nothing and
// keeps MenuReward from the setup.
INSTANTIATE_TEST_SUITE_P(
    Table, WexAdCallerTest,
    ::testing::Values(AdCallCase{AdType::Interstitial, AdLocation::LevelPause, true,
                                 "PauseAdCallDB", AdLocation::LevelPause, "AdCall_Interstitial"},
                      AdCallCase{AdType::Interstitial, AdLocation::CloseAd, true, nullptr,
                                 AdLocation::MenuReward, "AdCall_Interstitial"},
                      AdCallCase{AdType::Banner, AdLocation::Banner, false, "BannerAdCallDBHide",
                                 AdLocation::Banner, "AdCall_Banner"},
                      AdCallCase{AdType::Interstitial, AdLocation::MainMenu, true,
                                 "LvlCompleteAdCallDB", AdLocation::MainMenu,
                                 "AdCall_Interstitial"},
                      AdCallCase{AdType::Interstitial, AdLocation::LevelFail, false,
                                 "LvlFailedAdCallDB", AdLocation::LevelFail, "AdCall_Interstitial"},
                      AdCallCase{AdType::Reward, AdLocation::LevelSkipReward, true,
                                 "RewardAdCallDB", AdLocation::LevelSkipReward, "AdCall_Reward"},
                      AdCallCase{AdType::MREC, AdLocation::MREC, true, "MRECAdCallDBShow",
                                 AdLocation::MREC, "AdCall_MREC"}));

TEST(WexAdCallerRewardTest, APaidOutRewardIsPendingUntilConsumed) {
    InstalledPrefs prefs;
    EXPECT_FALSE(WexAdCaller::RewardPending());
    prefs.store().SetInt("RewardWacthed", 1);
    EXPECT_TRUE(WexAdCaller::RewardPending());
    WexAdCaller::ConsumeReward();
    EXPECT_FALSE(WexAdCaller::RewardPending());
    // The second way to a pending reward: reporting a completed reward advert raises the same
    // state as the flag set by hand above, and also records the call under its own key.
    WexAdCaller::SetAdCompleteCall(AdType::Reward, true);
    EXPECT_TRUE(WexAdCaller::RewardPending());
    EXPECT_EQ(prefs.store().GetInt("AdCompleteCall_Reward"), 1);
}

}  // namespace
}  // namespace trackside::test
