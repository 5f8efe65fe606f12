// Career level 13 from its autoplay: the rock of the tunnel under the pass turns see-through
// while the chase camera rides in it and is rock again behind the train, and straight on at the
// pass the mine line's train ends the level.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

using nlohmann::json;

json Autoplay() {
    return json::parse(
        ReadFile(SourceDir() / "content/scenarios/levels/level13-mountain-pass.json"));
}

json RunVariant(const json& scenario) {
    TempDir dir;
    WriteFile(dir / "pass.json", scenario.dump());
    return RunScenarioFile(dir / "pass.json");
}

TEST(MountainPassScenarioTest, TunnelRockTurnsSeeThroughAroundTheChaseCameraOnly) {
    json scenario = Autoplay();
    scenario["until"] = {{"time", 32}};
    scenario["report"] = json::parse(R"({"fields": [
        "#tunnelRoof0:MeshRenderer.material", "#tunnelRoof3:MeshRenderer.material",
        "#tunnelRoof9:MeshRenderer.material", "#tunnelLeft3:MeshRenderer.material",
        "#tunnelRight3:MeshRenderer.material"]})");
    // Mid-tunnel: the rock over the train and the camera is see-through; the rock the train
    // left behind, the rock ahead and the walls beside the track stay as they are.
    EXPECT_EQ(RunVariant(scenario)["fields"], json::parse(R"({
        "#tunnelRoof0:MeshRenderer.material": "@SceneryRock",
        "#tunnelRoof3:MeshRenderer.material": "@Transparent",
        "#tunnelRoof9:MeshRenderer.material": "@SceneryRock",
        "#tunnelLeft3:MeshRenderer.material": "@SceneryRock",
        "#tunnelRight3:MeshRenderer.material": "@SceneryRock"})"));
}

TEST(MountainPassScenarioTest, StraightOnAtThePassMeetsTheMineTrainAndFailsTheLevel) {
    json scenario = Autoplay();
    json steps = json::array();
    for (const json& step : scenario["steps"])
        if (step["key"] != "A") steps.push_back(step);
    scenario["steps"] = steps;
    scenario["until"] = {{"event", "@OnLevelFail"}, {"timeout", 60}};
    scenario["report"] =
        json::parse(R"({"fields": ["#session:GameControllerScript.currentState"]})");
    const json report = RunVariant(scenario);
    EXPECT_GT(ReportLogCount(report, "trainCrashed"), 0);
    EXPECT_EQ(report["fields"]["#session:GameControllerScript.currentState"], "isGameOver");
}

}  // namespace
}  // namespace trackside::test
