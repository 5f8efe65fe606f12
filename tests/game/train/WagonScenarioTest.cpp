// Wagon groups, the opponent train and the level crossing through the real executable:
// `trackside scenario` runs the wagon test scene and reports what happened.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

using nlohmann::json;

constexpr double kFrame = 1.0 / 64.0;

// A scenario on the wagon scene with these steps, run until `until` seconds; its report, after
// checking that it ran to the end and nothing threw.
json RunOnWagonScene(json steps, double until, json fields, json objects = json::array()) {
    TempDir dir;
    const json scenario = {
        {"format", "trackside-scenario/1"},
        {"scene", (SourceDir() / "tests/game/train/wagons.json").string()},
        {"device", {{"screen", {1280, 720}}}},
        {"frameTime", kFrame},
        {"steps", std::move(steps)},
        {"until", {{"time", until}}},
        {"report", {{"fields", std::move(fields)}, {"objects", std::move(objects)}}}};
    WriteFile(dir / "run.json", scenario.dump());
    json report = RunScenarioFile(dir / "run.json");
    return report;
}

json Step(double at, const char* action, json target, json more = json::object()) {
    more["at"] = at;
    more[action] = std::move(target);
    return more;
}

// Times of the report's log lines that contain the text, or of the raises of a channel.
std::vector<double> LogTimes(const json& report, const std::string& text) {
    std::vector<double> at;
    for (const json& l : report["log"])
        if (l["line"].get<std::string>().find(text) != std::string::npos) at.push_back(l["t"]);
    return at;
}
std::vector<double> EventTimes(const json& report, const std::string& channel) {
    std::vector<double> at;
    for (const json& e : report["events"])
        if (e["name"] == channel) at.push_back(e["t"]);
    return at;
}

double Z(const json& report, const char* id) {
    return report["objects"][id]["position"][2];
}

TEST(WagonScenarioTest, AGroupOfSixAndSevenBehindAHalfLengthOf13_3StandsAt19_3And13) {
    // The train reverses onto the wagon point, the player presses the attach button it shows and
    // drives off with the group.
    const json report = RunOnWagonScene(
        {Step(0, "call", "#hud:TrainUIController.ChangeDirectionToggle", {{"arg", false}}),
         Step(0, "call", "#lever:Slider.SetValue", {{"arg", 1.0}}),
         Step(0, "active", "#groupPoint", {{"value", true}}), Step(3, "click", "#attach"),
         Step(3, "call", "#lever:Slider.SetValue", {{"arg", 1.0}})},
        6.0, {"#groupA:Wagon.offset", "#groupB:Wagon.offset"},
        {"#engine", "#wagon1", "#groupA", "#groupB"});
    ASSERT_EQ(EventTimes(report, "WagonsGroupReached").size(), 1u);
    EXPECT_LT(EventTimes(report, "WagonsGroupReached")[0], 3.0);
    EXPECT_EQ(EventTimes(report, "WagonsAttached"), std::vector<double>{3.0});
    EXPECT_FLOAT_EQ(report["fields"]["#groupA:Wagon.offset"].get<float>(), 19.3f);
    EXPECT_FLOAT_EQ(report["fields"]["#groupB:Wagon.offset"].get<float>(), 13.0f);
    EXPECT_NEAR(Z(report, "#engine") - Z(report, "#wagon1"), 14.0, 1e-3);
    EXPECT_NEAR(Z(report, "#wagon1") - Z(report, "#groupA"), 19.3, 1e-3);
    EXPECT_NEAR(Z(report, "#groupA") - Z(report, "#groupB"), 13.0, 1e-3);
}

TEST(WagonScenarioTest,
     AnOpponentHitByTheEngineAndTwoWagonsSchedulesThreeFailuresOfWhichOneTakesEffect) {
    // The session plays; a group of one wagon couples itself a second after the start, so the train
    // is the engine and two wagons; it then drives through the opponent standing at z 200.
    const json report = RunOnWagonScene(
        {Step(0, "active", "#analytics", {{"value", true}}),
         Step(0, "active", "#session", {{"value", true}}),
         Step(0, "set", "#groupPoint:TrainWagonSequence.allWagonsInSeq",
              {{"value", json::array({{{"theWagon", "#groupA:Wagon"}, {"offsetToApply", 6}}})}}),
         Step(0, "set", "#groupPoint:TrainWagonSequence.attachOnStart", {{"value", true}}),
         Step(0, "active", "#groupPoint", {{"value", true}}),
         Step(0, "move", "#opponent", {{"position", {0, 0, 200}}}),
         Step(0, "active", "#opponent", {{"value", true}}),
         Step(2, "call", "#lever:Slider.SetValue", {{"arg", 1.0}})},
        11.0, {"#session:GameControllerScript.currentState"});
    const std::vector<double> crashes = LogTimes(report, "trainCrashed");
    ASSERT_EQ(crashes.size(), 3u);
    EXPECT_TRUE(crashes[0] < crashes[1] && crashes[1] < crashes[2]) << "one vehicle after another";
    EXPECT_LT(crashes[2] + 1.0, 11.0) << "every scheduled failure came due";
    EXPECT_EQ(EventTimes(report, "WagonsLevelFailed"), std::vector<double>{crashes[0] + 1.0});
    int failedSent = 0;
    for (const json& a : report["analytics"]) failedSent += a["id"] == "F_L_0";
    EXPECT_EQ(failedSent, 1);
    EXPECT_EQ(report["fields"]["#session:GameControllerScript.currentState"], "isGameOver");
}

TEST(WagonScenarioTest, TheCrossingReleasesTheTrainExactlyAtItsClipsEnd) {
    // The crossing (clip 2.5 s) is switched on around the moving train at 1 s. It meets the train
    // in the next physics step (every 0.02 s of game time), in the frame that starts at
    // 1.015625 s; the train is held from then and released in the frame 2.5 s later, not earlier.
    const json steps = {Step(0, "call", "#lever:Slider.SetValue", {{"arg", 1.0}}),
                        Step(1, "active", "#crossing", {{"value", true}})};
    const json fields = {"#engine:TrainEngineControllable._engineOn",
                         "#crossingCam:VirtualCamera.priority"};
    struct Case {
        double until;  // the run ends after the frame that starts just before this
        bool held;
    };
    for (const Case& c : {Case{1.015625, false}, Case{1.015625 + kFrame, true},
                          Case{3.515625, true}, Case{3.515625 + kFrame, false}}) {
        SCOPED_TRACE(c.until);
        const json report = RunOnWagonScene(steps, c.until, fields);
        EXPECT_EQ(report["fields"]["#engine:TrainEngineControllable._engineOn"], !c.held);
        EXPECT_EQ(report["fields"]["#crossingCam:VirtualCamera.priority"], c.held ? 100 : 0);
    }
}

}  // namespace
}  // namespace trackside::test
