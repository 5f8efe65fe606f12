/*
 * Checks the typed preference calls against the raw store beneath them. A test writes through one
 * side and reads through the other, so a changed key, value type, default or limit shows up. All
 * tests share one fixture type, whose installed store is what the static calls of PrefsManager and
 * PrefsBool reach.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/core/PrefsBool.h"
#include "game/core/PrefsManager.h"
#include "tests/support/GameTestSupport.h"

namespace trackside::test {
namespace {

class PrefsManagerTest : public ::testing::Test {
  protected:
    InstalledPrefs prefs;
};

TEST_F(PrefsManagerTest, BooleansAreTrueOnlyWhenTheStoredValueIsOne) {
    struct Case {
        int stored;
        bool expected;
    };
    // The values 2 and -1 tell "equals one" from "is not zero": a plain conversion to bool would
    // read both as true.
    for (Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        prefs.store().SetInt("Level_3_Unlocked", c.stored);
        EXPECT_EQ(PrefsManager::GetLevelUnlocked(3), c.expected) << c.stored;
    }
    // An absent key reads as false unless the caller passes another default.
    EXPECT_FALSE(PrefsBool::GetBool("Nothing"));
    EXPECT_TRUE(PrefsBool::GetBool("Nothing", true));
    EXPECT_TRUE(PrefsBool::SetBool("Flag", true));
    EXPECT_EQ(prefs.store().GetInt("Flag"), 1);
}

TEST_F(PrefsManagerTest, KeysAreFormattedAsTheTableNamesThem) {
    // The index goes into the key unpadded and counts from 0. A key spelled differently would
    // leave values already saved under the old one unread.
    PrefsManager::SetLevelUnlock(12);
    PrefsManager::SetLevelComplete(4);
    PrefsManager::SetLevelSMUnlock(2);
    PrefsManager::SetLevelSMComplete(0);
    PrefsManager::SetModeUnlock(1);
    PrefsManager::SetUnlockedVehicle(0);
    PrefsManager::SetStationManagerMode(true);
    PrefsManager::SetInfiniteDriveLocation(InfinteModeTracksType::Snow);
    for (const char* key :
         {"Level_12_Unlocked", "Level_4_Completed", "Level_SM_2_Unlocked", "Level_SM_0_Completed",
          "Mode_1_Unlocked", "Vehicle 0", "StationManagerMode"}) {
        EXPECT_EQ(prefs.store().GetInt(key), 1) << key;
    }
    // The location is stored as text, the enumerator's name, not as its number.
    EXPECT_EQ(prefs.store().GetString("InfiniteDriveLocation"), "Snow");
    EXPECT_TRUE(PrefsManager::GetUnlockedVehicle(0));
    EXPECT_FALSE(PrefsManager::GetUnlockedVehicle(1));
}

TEST_F(PrefsManagerTest, AbsentKeysGiveTheDefaultsAndReadingWritesNothing) {
    EXPECT_EQ(PrefsManager::GetSelectedLevel(), 0);
    EXPECT_EQ(PrefsManager::GetSelectedVehicle(), 0);
    EXPECT_EQ(PrefsManager::GetCash(), 0);
    EXPECT_FALSE(PrefsManager::GetSound());
    EXPECT_FALSE(PrefsManager::GetStationManagerMode());
    EXPECT_EQ(PrefsManager::GetInfiniteDriveLocation(), "Desert");
    // Checked after the getter has returned "Desert": the default is handed out without being
    // stored.
    EXPECT_FALSE(prefs.store().HasKey("InfiniteDriveLocation"));
    EXPECT_FALSE(prefs.store().HasKey("SelectedLevel"));
}

TEST_F(PrefsManagerTest, CashAndScoreAddUpAndSpend) {
    PrefsManager::IncreaseCash(5000);
    // Spending is adding a negative amount: 5000 - 1500 leaves 3500.
    PrefsManager::IncreaseCash(-1500);
    PrefsManager::IncreaseScore(2000);
    PrefsManager::IncreaseScore(2000);
    EXPECT_EQ(PrefsManager::GetCash(), 3500);
    EXPECT_EQ(PrefsManager::GetCashString(), "3500");
    EXPECT_EQ(prefs.store().GetInt("Score"), 4000);
}

TEST_F(PrefsManagerTest, CashAndScoreSaturateAndANegativeCashReadsAsNothing) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // Only 10 below the limit, so adding 2000 would overflow an int; both totals must stop at
    // 2147483647.
    prefs.store().SetInt("Cash", kMax - 10);
    prefs.store().SetInt("Score", kMax - 10);
    PrefsManager::IncreaseCash(2000);
    PrefsManager::IncreaseScore(2000);
    EXPECT_EQ(PrefsManager::GetCash(), kMax);
    EXPECT_EQ(PrefsManager::GetScore(), kMax);

    prefs.store().SetInt("Cash", -2147478649);
    // A negative balance counts as 0 for the next sum too: adding 100 stores 100, not the old
    // value plus 100.
    EXPECT_EQ(PrefsManager::GetCash(), 0);
    PrefsManager::IncreaseCash(100);
    EXPECT_EQ(prefs.store().GetInt("Cash"), 100);
    PrefsManager::IncreaseCash(std::numeric_limits<int>::min());
    EXPECT_EQ(prefs.store().GetInt("Cash"), 0);
    // Score has no floor at zero as cash does: 5 above the lowest int, taking 100 stops at that
    // lowest value.
    prefs.store().SetInt("Score", std::numeric_limits<int>::min() + 5);
    PrefsManager::IncreaseScore(-100);
    EXPECT_EQ(PrefsManager::GetScore(), std::numeric_limits<int>::min());
}

}  // namespace
}  // namespace trackside::test
