// The forklift job of career level 3, played through the executable with the car's and the
// forklift's keys: the train stops by the yard, the forklift takes the controls, the pallet goes
// onto the forks and into the green bay, and the train gets its controls back and drives on to
// the goal.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

using nlohmann::json;

const std::filesystem::path kJob = SourceDir() / "content/scenarios/machines-forklift-yard.json";

TEST(ForkliftYardScenarioTest, ThePalletGoesIntoItsBayAndTheTrainDrivesOnToTheGoal) {
    const json report = RunScenarioFile(kJob);
    // The level's passenger coach couples itself as play begins.
    const std::vector<std::string> expected{
        "OnSwitchToTrain",    "OnCarInstantiated",    "OnLoadingCompletedStart",
        "OnTrainAttachWagon", "OnForkliftJobStarted", "OnSwitchToCar",
        "OnForkliftJobDone",  "OnSwitchToTrain",      "OnLevelClear"};
    EXPECT_EQ(ReportEvents(report), expected);
    EXPECT_EQ(ReportLogCount(report, "Pallet Dropped at RackBay"), 1);
    EXPECT_EQ(
        report["prefs"],
        json::parse(
            R"({"Cash": 2100, "Score": 2000, "Level_3_Completed": 1, "Level_4_Unlocked": 1})"));
    EXPECT_EQ(report["fields"], json::parse(R"({
        "#forkController:ForkliftController.isInitiated": true, "#forklift:CarController.canControl": false,
        "#forklift:Rigidbody.isKinematic": true, "#forkPallet:ForkliftPickup.completedOperation": true,
        "#forks:HookPickup.isPickingSomething": false, "#session:GameControllerScript.currentState": "isLevelClear"})"));
    EXPECT_EQ(report["objects"]["#forkPallet"]["position"], json::parse("[10, 0.04, 194]"))
        << "settled in its bay";
    EXPECT_EQ(report["objects"]["#hud"]["active"], true);
}

// The same run stopped with the pallet on the raised forks: the forklift has the car's and its
// own controls, the train's keys do nothing, and only the delivered pallet ends the job.
TEST(ForkliftYardScenarioTest, DuringTheJobTheForkliftHasTheControls) {
    json scenario = json::parse(ReadFile(kJob));
    scenario["steps"].push_back(json::parse(R"({"at": 17.0, "key": "E", "down": true})"));
    scenario["steps"].push_back(json::parse(R"({"at": 17.2, "key": "E", "down": false})"));
    scenario["until"] = json::parse(R"({"time": 18})");
    scenario["report"] = json::parse(R"({"fields": [
        "#forklift:CarController.canControl", "#carCamera:CarCamera.priority",
        "#forkPallet:ForkliftPickup.hasPickedObject", "#forks:HookPickup.isPickingSomething",
        "#engine:TrainEngineControllable._engineOn"], "objects": ["#hud", "#forks", "#carBackToTrain"]})");
    TempDir dir;
    WriteFile(dir / "mid-job.json", scenario.dump());
    const json report = RunScenarioFile(dir / "mid-job.json");
    EXPECT_EQ(report["fields"]["#forklift:CarController.canControl"], true);
    EXPECT_EQ(report["fields"]["#forkPallet:ForkliftPickup.hasPickedObject"], true);
    EXPECT_EQ(report["fields"]["#forks:HookPickup.isPickingSomething"], true);
    EXPECT_EQ(report["fields"]["#engine:TrainEngineControllable._engineOn"], false);
    EXPECT_GE(report["fields"]["#carCamera:CarCamera.priority"].get<int>(), 100);
    EXPECT_EQ(report["objects"]["#hud"]["active"], false);
    EXPECT_EQ(report["objects"]["#carBackToTrain"]["active"], false)
        << "the job, not the car canvas, hands back";
    EXPECT_GT(report["objects"]["#forks"]["position"][1].get<float>(), 0.8f)
        << "T raised the forks";
}

}  // namespace
}  // namespace trackside::test
