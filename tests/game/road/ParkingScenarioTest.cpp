// Every parking level played in the game scene: its autoplay parks the car on the marker and
// clears it, and its failing run spends the hit budget on three obstacles.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

using nlohmann::json;

bool Raised(const json& report, const std::string& channel) {
    for (const std::string& name : ReportEvents(report))
        if (name == channel) return true;
    return false;
}

TEST(ParkingScenarioTest, EachParkingLevelClearsOnItsMarkerAndFailsWhenItsHitsAreSpent) {
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        const std::string level = std::to_string(n + 6);
        const std::string base = "content/scenarios/parking" + std::to_string(n);
        const json cleared = RunScenarioFile(SourceDir() / (base + "-clear.json"));
        EXPECT_TRUE(Raised(cleared, "OnLevelClear"));
        EXPECT_FALSE(Raised(cleared, "OnLevelFail"));
        EXPECT_EQ(cleared["fields"]["#parkingChancesText:Text.text"], "3/3") << "nothing hit";
        EXPECT_EQ(cleared["prefs"]["Level_" + level + "_Completed"], 1);

        const json failed = RunScenarioFile(SourceDir() / (base + "-fail.json"));
        EXPECT_TRUE(Raised(failed, "OnLevelFail"));
        EXPECT_FALSE(Raised(failed, "OnLevelClear"));
        EXPECT_EQ(failed["fields"]["#parkingChancesText:Text.text"], "0/3");
        EXPECT_EQ(failed["fields"]["#session:GameControllerScript.currentState"], "isGameOver");
    }
}

}  // namespace
}  // namespace trackside::test
