// The career levels with a passenger coach, played headless from the start to the clear and on
// until the destination halt's passengers are done.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

double FirstRaise(const nlohmann::json& report, const std::string& channel) {
    for (const auto& e : report["events"])
        if (e["name"] == channel) return e["t"].get<double>();
    return -1.0;
}

struct LevelCase {
    const char* scenario;
    const char* completed;  // the preference the clear sets
    int alighted, boarded;  // log lines
    double introDone;       // when the opening flight ended; 0: the level has none
};

TEST(PassengerLevelsTest, EachStationLevelClearsWithItsPassengersMovedAndItsIntroShownOrSkipped) {
    for (const LevelCase& c :
         {LevelCase{"level1-passengers.json", "Level_1_Completed", 1, 0, 8.5},
          // Skipped at 4 s with the skip button.
          LevelCase{"level2-passengers.json", "Level_2_Completed", 0, 1, 4.0},
          LevelCase{"level3-passengers.json", "Level_3_Completed", 1, 1, 0.0},
          // Three halts: off, off and on, on; the flight over the line lasts 8 s.
          LevelCase{"levels/level11-three-halts.json", "Level_11_Completed", 2, 2, 9.0}}) {
        SCOPED_TRACE(c.scenario);
        const nlohmann::json report =
            RunScenarioFile(SourceDir() / "content/scenarios" / c.scenario);
        EXPECT_EQ(report["prefs"][c.completed], 1);
        EXPECT_GT(FirstRaise(report, "OnLevelClear"), 0.0);
        EXPECT_EQ(ReportLogCount(report, "passengers alighted"), c.alighted);
        EXPECT_EQ(ReportLogCount(report, "passengers boarded"), c.boarded);
        EXPECT_EQ(FirstRaise(report, "OnTrainAttachWagon"),
                  FirstRaise(report, "OnLoadingCompletedStart"))
            << "the coach couples itself as play begins";
        if (c.introDone > 0.0)
            EXPECT_NEAR(FirstRaise(report, "OnIntroCutsceneDone"), c.introDone, 0.02);
        else
            EXPECT_LT(FirstRaise(report, "OnIntroCutsceneDone"), 0.0);
    }
}

}  // namespace
}  // namespace trackside::test
