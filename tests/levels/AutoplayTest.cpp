// Every autoplay scenario of content/scenarios/levels/ plays its level with player input only
// and clears it; a failure names the scenario.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

TEST(AutoplayTest, EveryLevelsAutoplayClearsIt) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(SourceDir() / "content/scenarios/levels"))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const nlohmann::json scenario = nlohmann::json::parse(ReadFile(file));
        // Player input only: no calls, writes or teleports.
        for (const auto& step : scenario["steps"])
            for (const char* scripted : {"call", "set", "move", "active", "raise"})
                EXPECT_FALSE(step.contains(scripted)) << step.dump();
        const nlohmann::json report = RunScenarioFile(file);
        const auto events = ReportEvents(report);
        EXPECT_NE(std::find(events.begin(), events.end(), "OnLevelClear"), events.end())
            << file.filename() << " did not clear its level";
    }
}

}  // namespace
}  // namespace trackside::test
