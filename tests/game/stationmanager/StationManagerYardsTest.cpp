// Every station manager level of the game: its file passes `trackside check`, its autoplay (taps
// at the right moments) clears it, and a run that lets two trains meet fails it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

using nlohmann::json;

class StationManagerYardsTest : public ::testing::TestWithParam<int> {
  protected:
    std::string Name() const { return "stationmanager" + std::to_string(GetParam()); }
    json Run(const char* ending) const {
        return RunScenarioFile(SourceDir() / "content/scenarios" /
                               (Name() + "-" + ending + ".json"));
    }
};

TEST_P(StationManagerYardsTest, TheLevelFileChecks) {
    const CommandResult check =
        RunCommand(TracksideBinary().string() + " check " +
                   (SourceDir() / "content/levels" / (Name() + ".json")).string());
    EXPECT_EQ(check.code, 0) << check.output;
}

TEST_P(StationManagerYardsTest, TheAutoplayClearsIt) {
    const json report = Run("clear");
    const std::string n = std::to_string(GetParam());
    EXPECT_EQ(report["fields"]["#smSession:StationManagerGameController.currentState"],
              "isLevelClear");
    EXPECT_EQ(report["prefs"]["Level_SM_" + std::to_string(GetParam() + 1) + "_Unlocked"], 1);
    EXPECT_EQ(report["prefs"]["Level_SM_" + n + "_Completed"], 1);
    EXPECT_EQ(ReportLogCount(report, "LevelFailed"), 0);
    // Every train released reached its end, the last one completing the level.
    EXPECT_EQ(ReportLogCount(report, "AllTrainsReached"), 1);
    EXPECT_EQ(ReportLogCount(report, "SomeTrainsAreLeft"),
              ReportLogCount(report, "Subscribing to follower") - 1);
}

TEST_P(StationManagerYardsTest, TwoTrainsMeetingFailIt) {
    const json report = Run("collide");
    EXPECT_EQ(report["fields"]["#smSession:StationManagerGameController.currentState"],
              "isGameOver");
    EXPECT_TRUE(report["prefs"]["Level_SM_" + std::to_string(GetParam()) + "_Completed"].is_null());
}

// The first yard's marker clicked where its opening camera shows it (780, 95 from the bottom
// left): the tap goes through the touch layer's selectables, as a finger's would.
TEST(StationManagerYardsMouseTest, AClickOnTheMarkerSwitchesItsJunction) {
    const json report =
        RunScenarioFile(SourceDir() / "content/scenarios/stationmanager0-mouse.json");
    EXPECT_EQ(report["fields"]["#smSession:StationManagerGameController.currentState"],
              "isLevelClear");
    EXPECT_EQ(ReportLogCount(report, "LevelFailed"), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryYard, StationManagerYardsTest, ::testing::Range(0, 6));

}  // namespace
}  // namespace trackside::test
