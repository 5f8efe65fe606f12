// The tower-crane side job of career level 2, played through the executable with the crane's
// keys: the train stops at the job point, the crane takes the view and the controls, the crate
// goes onto its pad, and the train gets its controls back and drives on to the goal.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

using nlohmann::json;

const std::filesystem::path kJob =
    SourceDir() / "content/scenarios/construction-crane-side-job.json";

TEST(CraneSideJobScenarioTest, TheCrateGoesOntoItsPadAndTheTrainDrivesOnToTheGoal) {
    const json report = RunScenarioFile(kJob);
    // The level's passenger coach couples itself as play begins; the opening flight follows.
    const std::vector<std::string> expected{
        "OnSwitchToTrain",    "OnCarInstantiated",   "OnLoadingCompletedStart",
        "OnTrainAttachWagon", "OnIntroCutsceneDone", "OnCraneJobStarted",
        "OnCraneJobDone",     "OnSwitchToTrain",     "OnLevelClear"};
    EXPECT_EQ(ReportEvents(report), expected);
    EXPECT_EQ(ReportLogCount(report, "CraneCrate Dropped at CraneDropPad"), 1);
    EXPECT_EQ(report["prefs"],
              json::parse(R"({"Cash": 2100, "Score": 2000, "Level_2_Completed": 1})"));
    EXPECT_EQ(report["fields"], json::parse(R"({
        "#craneController:StaticCraneController.isInitiated": false, "#craneCamera:VirtualCamera.priority": 0,
        "#craneLoad:CranePickable.completedOperation": true, "#session:GameControllerScript.currentState": "isLevelClear"})"));
    const json& crate = report["objects"]["#craneLoad"]["position"];
    const json& pad = report["objects"]["#craneDropPad"]["position"];
    for (int axis : {0, 2})
        EXPECT_NEAR(crate[axis].get<double>(), pad[axis].get<double>(), 1e-3)
            << "settled on its pad";
    EXPECT_NEAR(crate[1].get<double>(), pad[1].get<double>() + 0.1, 1e-3);
    EXPECT_EQ(report["objects"]["#hud"]["active"], true);
}

// The same run stopped with the crate in the air: the crane has the view and the keys, and the
// train's keys do nothing.
TEST(CraneSideJobScenarioTest, DuringTheJobTheCraneHasTheViewAndTheKeys) {
    json scenario = json::parse(ReadFile(kJob));
    scenario["steps"].push_back(json::parse(R"({"at": 35.0, "key": "E", "down": true})"));
    scenario["steps"].push_back(json::parse(R"({"at": 35.2, "key": "E", "down": false})"));
    scenario["until"] = json::parse(R"({"time": 36})");
    scenario["report"] = json::parse(R"({"fields": [
        "#craneCamera:VirtualCamera.priority", "#craneController:StaticCraneController.isInitiated",
        "#craneLoad:CranePickable.hasPickedObject", "#craneHook:HookPickup.isPickingSomething",
        "#engine:TrainEngineControllable._engineOn"], "objects": ["#hud"]})");
    TempDir dir;
    WriteFile(dir / "mid-job.json", scenario.dump());
    const json report = RunScenarioFile(dir / "mid-job.json");
    EXPECT_EQ(report["fields"], json::parse(R"({
        "#craneCamera:VirtualCamera.priority": 100, "#craneController:StaticCraneController.isInitiated": true,
        "#craneLoad:CranePickable.hasPickedObject": true, "#craneHook:HookPickup.isPickingSomething": true,
        "#engine:TrainEngineControllable._engineOn": false})"));
    EXPECT_EQ(report["objects"]["#hud"]["active"], false);
}

}  // namespace
}  // namespace trackside::test
