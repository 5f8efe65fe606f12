// Where the station manager session differs from the career's: its keys, its analytics, only
// the rectangle banner, no no-internet notice, and a clear that a failure came before refuses.
#include <gtest/gtest.h>

#include <string>

#include "engine/Prefs.h"
#include "game/ads/WexAdCaller.h"
#include "tests/game/stationmanager/YardFixture.h"

namespace trackside::test {
namespace {

using GameState = StationManagerGameController::GameState;

class StationManagerSessionTest : public YardFixture {
  protected:
    // Starts a level with its trains far from each other and from their ends.
    void Play() {
        Open(kThreeTrains);
        RunTo(1.1);
        ASSERT_EQ(session->currentState, GameState::isGamePlay);
    }
    int Flag(const char* key) { return prefs.store().GetInt(key); }
};

TEST_F(StationManagerSessionTest, TheFirstOfAFailureAndAClearInOneFrameWins) {
    // A collision then the last train's end: game over, and the clear is refused.
    Play();
    session->TrainCollision();
    session->LevelClear();
    EXPECT_EQ(session->currentState, GameState::isGameOver);
    EXPECT_FALSE(log.Contains("C_SML_"));
    EXPECT_FALSE(prefs.store().HasKey("Level_SM_1_Unlocked"));
    EXPECT_EQ(Flag("LvlFailedAdCallDB"), 1);

    // The last train's end then a collision: cleared, and the failure is ignored.
    log.Clear();
    Play();
    session->LevelClear();
    session->TrainCollision();
    EXPECT_EQ(session->currentState, GameState::isLevelClear);
    EXPECT_FALSE(log.Contains("F_SML_"));
    EXPECT_EQ(Flag("Level_SM_1_Unlocked"), 1);
}

TEST_F(StationManagerSessionTest, OnlyTheRectangleBannerComesAndGoesWithTheDialogs) {
    Open(kThreeTrains);
    RunTo(kFrame);
    EXPECT_EQ(Flag("MRECAdCallDBHide"), 1);
    prefs.store().SetInt("MRECAdCallDBHide", 0);
    RunTo(1.1);
    EXPECT_EQ(Flag("MRECAdCallDBHide"), 1) << "hidden again in play";
    session->pauseGame();
    EXPECT_EQ(Flag("MRECAdCallDBShow"), 1);
    session->pauseElements(2);
    session->TrainCollision();
    EXPECT_EQ(Flag("LvlFailedAdCallDB"), 1);
    for (const char* other : {"BannerAdCallDBShow", "BannerAdCallDBHide", "SmartBannerAdCallDBShow",
                              "SmartBannerAdCallDBHide"})
        EXPECT_FALSE(prefs.store().HasKey(other)) << other;
}

TEST_F(StationManagerSessionTest, WithoutNetworkTheRewardButtonsAskForNothingAndShowNothing) {
    Play();
    world.device().reachable = false;
    session->LevelClear();
    session->DoubleReward();
    session->CallSkipLevelAd();
    EXPECT_EQ(Flag("RewardAdCallDB"), 0);
    EXPECT_FALSE(log.Contains("Cash is added"));
}

TEST_F(StationManagerSessionTest, ASkipRewardWhilePausedClearsTheStationManagerLevel) {
    Open(kLateThird);
    RunTo(1.1);
    session->pauseGame();
    session->CallSkipLevelAd();
    EXPECT_EQ(Flag("RewardAdCallDB"), 1);
    prefs.store().SetInt("RewardWacthed", 1);
    RunTo(1.2);
    EXPECT_EQ(session->currentState, GameState::isLevelClear);
    EXPECT_EQ(Flag("Level_SM_2_Unlocked"), 1);
    EXPECT_EQ(Flag("Level_SM_1_Completed"), 1);
    EXPECT_FALSE(prefs.store().HasKey("Level_2_Unlocked"));
    EXPECT_EQ(Flag("RewardWacthed"), 0);
}

TEST_F(StationManagerSessionTest, TheLastLevelsNextButtonComesRoundToLevelZero) {
    Open(kGraceCrossing);
    RunTo(1.1);
    session->LevelClear();
    session->levelClearMenu(2);
    EXPECT_EQ(Flag("SelectedSMLevel"), kGraceCrossing + 1);
    EXPECT_EQ(Flag("LvlCompleteAdCallDB"), 1);

    Open(kGraceCrossing + 1);
    RunTo(kFrame);
    EXPECT_EQ(&Level(), world.FindById("threeTrains")->GetComponent<StationManagerLevel>());
    EXPECT_TRUE(world.FindById("threeTrainsElements")->activeInHierarchy());
    EXPECT_FALSE(world.FindById("graceCrossingElements")->activeInHierarchy());
}

TEST_F(StationManagerSessionTest, ALevelWithoutAdsAsksForNoInterstitialOnLeaving) {
    Open(kJunction);
    RunTo(1.1);
    session->LevelClear();
    session->levelClearMenu(1);
    EXPECT_EQ(Flag("LvlCompleteAdCallDB"), 0);
    EXPECT_EQ(Flag("SelectedSMLevel"), kJunction);
}

}  // namespace
}  // namespace trackside::test
