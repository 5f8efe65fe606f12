// The bulldozer, excavator and truck crane levels, each played to its clear through the
// executable with the train's lever and the machines' keys: the train stops by the job, the
// machine takes the controls, and only the finished job gives the train its controls back.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

using nlohmann::json;

TEST(MachineJobLevelsScenarioTest, EachMachineDoesItsJobAndTheTrainDrivesOnToTheGoal) {
    struct Case {
        const char* file;
        // The machine's part of the job that a drop line shows, or empty for the heaps.
        const char* dropLine;
    };
    const Case cases[] = {{"machines-bulldozer-heap.json", ""},
                          {"machines-excavator-dig.json", ""},
                          {"machines-truck-crane.json", "Crate Dropped at CratePad"}};
    const std::vector<std::string> expected{"OnSwitchToTrain",         "OnCarInstantiated",
                                            "OnLoadingCompletedStart", "OnSwitchToCar",
                                            "OnSwitchToTrain",         "OnLevelClear"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const json report = RunScenarioFile(SourceDir() / "content/scenarios" / c.file);
        EXPECT_EQ(report["result"], "ok");
        EXPECT_EQ(ReportEvents(report), expected);
        EXPECT_EQ(report["prefs"], json::parse(R"({"Cash": 2100, "Score": 2000})"));
        if (*c.dropLine) {
            EXPECT_EQ(ReportLogCount(report, c.dropLine), 1);
        }
        for (const json& line : report["log"]) EXPECT_EQ(line["level"], "info") << line.dump();
    }
}

// Stopped before the job's end, the train still waits: the heap is not moved in one scoop, and
// the machine keeps the controls.
TEST(MachineJobLevelsScenarioTest, AJobHalfDoneKeepsTheTrainWaiting) {
    json scenario =
        json::parse(ReadFile(SourceDir() / "content/scenarios/machines-bulldozer-heap.json"));
    scenario["level"] = (SourceDir() / "content/levels/level4.json").string();
    scenario["until"] = json::parse(R"({"time": 30})");
    scenario["report"] = json::parse(R"({"fields": ["#dozerJob:CarController.canControl",
        "#dozerJobController:BullDozerController.segmentedPicked"]})");
    TempDir dir;
    WriteFile(dir / "half.json", scenario.dump());
    const json report = RunScenarioFile(dir / "half.json");
    EXPECT_EQ(ReportEvents(report).back(), "OnSwitchToCar");
    EXPECT_EQ(report["fields"]["#dozerJob:CarController.canControl"], true);
    EXPECT_EQ(report["fields"]["#dozerJobController:BullDozerController.segmentedPicked"], true)
        << "the second scoop is on its way to the pile";
}

}  // namespace
}  // namespace trackside::test
