// The career session through scenario runs: a small session scene (tests/game/flow) for the
// states, dialogs, rewards, ad flags, level placement and the goal, and the game scene's own
// levels (content/scenarios). Each case compares only the report entries that matter for it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

using nlohmann::json;

const std::filesystem::path kScenarios = SourceDir() / "tests/game/flow/scenarios";
const std::filesystem::path kContent = SourceDir() / "content/scenarios";

json Ids(const json& entries, const char* key) {
    json ids = json::array();
    for (const auto& e : entries) ids.push_back(e[key]);
    return ids;
}

int Count(const json& report, const std::string& channel) {
    int n = 0;
    for (const auto& e : report["events"]) n += e["name"] == channel;
    return n;
}

std::vector<double> Times(const json& report, const std::string& channel) {
    std::vector<double> t;
    for (const auto& e : report["events"])
        if (e["name"] == channel) t.push_back(e["t"]);
    return t;
}

struct Case {
    const char* file;
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.file; }
    // Expected report sections; only what the scenario lists is compared. "active" and "position"
    // hold the expected state of reported objects by reference.
    const char* expected;
};

class SessionScenarioTest : public ::testing::TestWithParam<Case> {};

TEST_P(SessionScenarioTest, ReportsWhatMatters) {
    const Case& c = GetParam();
    const json report = RunScenarioFile(SourceDir() / c.file);
    const json expected = json::parse(c.expected);
    if (expected.contains("prefs")) {
        EXPECT_EQ(report["prefs"], expected["prefs"]);
    }
    if (expected.contains("fields")) {
        EXPECT_EQ(report["fields"], expected["fields"]);
    }
    if (expected.contains("analytics")) {
        EXPECT_EQ(Ids(report["analytics"], "id"), expected["analytics"]);
    }
    if (expected.contains("scenes")) {
        EXPECT_EQ(Ids(report["scenes"], "index"), expected["scenes"]);
    }
    const json events = expected.value("events", json::object());
    for (const auto& [channel, times] : events.items())
        EXPECT_EQ(Count(report, channel), times.get<int>()) << channel;
    const json active = expected.value("active", json::object());
    for (const auto& [ref, on] : active.items())
        EXPECT_EQ(report["objects"][ref]["active"], on) << ref;
    const json positions = expected.value("position", json::object());
    for (const auto& [ref, at] : positions.items())
        EXPECT_EQ(report["objects"][ref]["position"], at) << ref;
}

INSTANTIATE_TEST_SUITE_P(
    Session, SessionScenarioTest,
    ::testing::Values(
        // The first frames: the loading screen with the smart banner, the selected variant of four
        // driving and the others switched off, a paid-out reward nobody asked for consumed without
        // effect, the session flags reset.
        Case{"tests/game/flow/scenarios/start.json", R"({
            "prefs": {"Cash": 100, "RewardWacthed": 0, "Pause": 0, "GameOver": 0, "LevelClear": 0,
                      "SmartBannerAdCallDBShow": 1, "MRECAdCallDBHide": 1, "BannerAdCallDBHide": 1},
            "fields": {"#session:GameControllerScript.currentState": "isLoading", "#engine:Wagon.back": "#v2Wagon:Wagon"},
            "active": {"#v0": false, "#v1": false, "#v2": true, "#v3": false, "#loading": true},
            "events": {"OnCarInstantiated": 1, "OnSwitchToTrain": 1, "OnLoadingCompletedStart": 0}})"},
        // A skip-level reward collected while paused clears the level.
        Case{"tests/game/flow/scenarios/skip-while-paused.json", R"({
            "prefs": {"Cash": 2000, "Level_1_Unlocked": 1, "Level_0_Completed": 1, "RewardWacthed": 0, "RewardAdCallDB": 1},
            "fields": {"#session:GameControllerScript.currentState": "isLevelClear"},
            "active": {"#levelClearDialog": true}, "analytics": ["C_L_0"], "events": {"OnLevelClear": 1}})"},
        // After the clear, a failure (an obstacle hit), a pause and a second clear change nothing.
        Case{"tests/game/flow/scenarios/clear-then-fail.json", R"({
            "prefs": {"Cash": 2000, "Score": 2000, "LvlFailedAdCallDB": null},
            "fields": {"#session:GameControllerScript.currentState": "isLevelClear"},
            "active": {"#gameOverDialog": false, "#pauseDialog": false, "#levelClearDialog": true},
            "analytics": ["C_L_0"], "events": {"OnLevelClear": 1, "OnLevelFail": 0, "OnPausedGame": 0}})"},
        // A double-reward ad pays 2000 more and the next level then asks for no interstitial; that
        // level needs the car tutorial, so the tutorial scene opens.
        Case{"tests/game/flow/scenarios/double-reward-next.json", R"({
            "prefs": {"Cash": 4000, "Score": 2000, "LvlCompleteAdCallDB": null, "SelectedLevel": 1,
                      "RequiredTutorial": 1, "RequiredTutorial_Car": 1},
            "scenes": [-1, 2]})"},
        // A level that shows no ads requests no interstitial either; the next level has no
        // tutorial, so the game scene opens again.
        Case{"tests/game/flow/scenarios/no-ads-level-next.json", R"({
            "prefs": {"LvlCompleteAdCallDB": null, "SelectedLevel": 2, "RequiredTutorial": null,
                      "Level_2_Unlocked": 1, "Level_1_Completed": 1},
            "analytics": ["C_L_1", "S_L_2"], "scenes": [-1, 1]})"},
        // Leaving a plain clear for the menu requests the level-complete interstitial, which the
        // menu's ad manager takes up (and lowers the flag).
        Case{"tests/game/flow/scenarios/clear-to-menu.json", R"({
            "prefs": {"LvlCompleteAdCallDB": 0, "AdCall_Interstitial": 1, "SelectedLevel": null}, "scenes": [-1, 0]})"},
        // A failure during play requests the level-fail interstitial; restart writes the level
        // back.
        Case{"tests/game/flow/scenarios/fail-restart.json", R"({
            "prefs": {"LvlFailedAdCallDB": 1, "SelectedLevel": 0, "Cash": null},
            "analytics": ["F_L_0", "S_L_0"], "events": {"OnLevelFail": 1}, "scenes": [-1, 1]})"},
        // Pausing shows the rectangle banner and the banner instead of the smart banner and asks
        // for no pause interstitial; resuming hides them again.
        Case{"tests/game/flow/scenarios/pause-resume.json", R"({
            "prefs": {"PauseAdCallDB": null, "MRECAdCallDBShow": 1, "BannerAdCallDBShow": 1, "SmartBannerAdCallDBHide": 1,
                      "MRECAdCallDBHide": 1, "BannerAdCallDBHide": 1, "SmartBannerAdCallDBShow": 1,
                      "AdCall_Banner": 0, "AdCall_MREC": 0, "AdCall_SmartBanner": 1, "AdLocation": "SmartBanner"},
            "fields": {"#session:GameControllerScript.currentState": "isGamePlay"},
            "active": {"#pauseDialog": false}, "events": {"OnPausedGame": 1, "OnResumedGame": 1}})"},
        // "SelectedLevel" one past the end opens level 0 and puts the goal at its destination.
        Case{"tests/game/flow/scenarios/placement-past-end.json", R"({
            "fields": {"#level0:Level.currentLevel": true, "#level1:Level.currentLevel": false,
                       "#level2:Level.currentLevel": false, "#session:GameControllerScript.level": "#level0:Level",
                       "#levelManager:LevelManager.instPoint": "#level0Start", "#instCam:VirtualCamera.follow": "#level0Start",
                       "#destCam:VirtualCamera.lookAt": "#level0Dest"},
            "active": {"#goal": true, "#level0Elements": true, "#level1Elements": false, "#sharedProp": true},
            "position": {"#goal": [0, 0, 100], "#engine": [0, 0, 30], "#destCam": [0, 8, 85]}})"},
        // The open level closes what another level would open, and what any level closes is back
        // first.
        Case{"tests/game/flow/scenarios/placement-close-wins.json", R"({
            "fields": {"#level2:Level.currentLevel": true},
            "active": {"#sharedProp": false, "#bridge": true, "#level2Elements": true},
            "position": {"#goal": [0, 0, 250], "#engine": [0, 0, 150]}})"},
        // A level's own start camera pose leaves the start camera's targets as they were.
        Case{"tests/game/flow/scenarios/placement-starting-camera.json", R"({
            "fields": {"#instCam:VirtualCamera.follow": null, "#destCam:VirtualCamera.follow": "#level1Dest",
                       "#destCam:VirtualCamera.lookAt": "#level1Dest"},
            "active": {"#bridge": false},
            "position": {"#instCam": [60, 20, 150], "#destCam": [50, 8, 235], "#engine": [50, 0, 150]}})"}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name = std::filesystem::path(info.param.file).stem().string();
        std::erase(name, '-');
        return name;
    });

INSTANTIATE_TEST_SUITE_P(
    GameScene, SessionScenarioTest,
    ::testing::Values(
        // Level 0: the train reverses onto the wagon group, which offers itself and is coupled
        // behind the first wagon at its offsets; reversing on, the rear wagon meets the end of the
        // track, which stops the train and puts the lever to rest and the direction to forward.
        Case{"content/scenarios/level0-track-end.json", R"({
            "fields": {"#engine:SplineFollowerComponent.followSpeed": 0, "#engine:TrainEngineControllable.forwardDirection": true,
                       "#direction:Toggle.isOn": true, "#lever:Slider.value": 0.3,
                       "#groupWagon1:Wagon.offset": 11, "#groupWagon2:Wagon.offset": 12},
            "active": {"#attach": false, "#detach": true},
            "events": {"OnReachWagonGroup": 1, "OnTrainAttachWagon": 1}})"},
        // Level 1: the crossing stops the train and lets it go; the left branch runs into the
        // fallen tree, which puts the train back before the junction; the straight track leads to
        // the goal.
        Case{"content/scenarios/level1-crossing-obstacle.json", R"({
            "prefs": {"Cash": 2100, "Score": 2000, "Level_2_Unlocked": 1, "Level_1_Completed": 1},
            "fields": {"#crossingCamera:VirtualCamera.priority": 0, "#engine:SplineFollowerComponent.spline": "#trackStraight:SplineComponent",
                       "#session:GameControllerScript.currentState": "isLevelClear"},
            "active": {"#levelClearDialog": true, "#gameOverDialog": false},
            "position": {"#crossingCar": [30, 0, 150]}, "analytics": ["Menu_S", "S_L_1", "C_L_1"], "events": {"OnLevelClear": 1}})"},
        // Level 2: straight on, engine and tender both touch the other train; the level fails once.
        Case{"content/scenarios/level2-opponent-crash.json", R"({
            "prefs": {"Cash": 100, "Score": null, "Level_3_Unlocked": null, "Level_2_Completed": null, "LvlFailedAdCallDB": 1},
            "fields": {"#session:GameControllerScript.currentState": "isGameOver",
                       "#engine:SplineFollowerComponent.spline": "#trackStraight:SplineComponent"},
            "active": {"#levelClearDialog": false, "#gameOverDialog": true},
            "analytics": ["Menu_S", "S_L_2", "F_L_2"], "events": {"OnLevelFail": 1}})"},
        // Level 2 the right way: the left branch to the goal at its end.
        Case{"content/scenarios/level2-left-branch.json", R"({
            "prefs": {"Cash": 2100, "Score": 2000, "Level_3_Unlocked": 1, "Level_2_Completed": 1, "LvlFailedAdCallDB": null},
            "fields": {"#session:GameControllerScript.currentState": "isLevelClear",
                       "#engine:SplineFollowerComponent.spline": "#trackLeft:SplineComponent"},
            "active": {"#levelClearDialog": true, "#gameOverDialog": false}, "analytics": ["Menu_S", "S_L_2", "C_L_2"]})"}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name = std::filesystem::path(info.param.file).stem().string();
        std::erase(name, '-');
        return name;
    });

// A typical career level from the menu: the game scene opens the stored level and train and
// sends "S_L_0"; the player reverses onto the wagon group, couples it and drives to the goal,
// where the train is stopped and the level cleared 4 seconds later; the next-level button asks
// for an interstitial, which shows, stores the next level and opens the game scene on it.
TEST(CareerScenarioTest, ATypicalCareerLevelFromTheMenuToTheNextLevel) {
    json scenario = json::parse(ReadFile(kContent / "career-level.json"));
    json& steps = scenario["steps"];
    ASSERT_EQ(steps.back()["click"], "#nextLevelButton");
    const double next = steps.back()["at"];

    // Up to the level-clear dialog.
    json cleared = scenario;
    cleared["steps"].erase(cleared["steps"].size() - 1);
    cleared["until"] = json{{"time", next}};
    TempDir dir;
    WriteFile(dir / "cleared.json", cleared.dump());
    const json atClear = RunScenarioFile(dir / "cleared.json");
    EXPECT_EQ(Ids(atClear["scenes"], "index"), json::parse("[0, 1]"));
    EXPECT_EQ(Ids(atClear["analytics"], "id"), json::parse(R"(["Menu_S", "S_L_0", "C_L_0"])"));
    EXPECT_EQ(Count(atClear, "OnTrainAttachWagon"), 1);
    EXPECT_EQ(Count(atClear, "OnLevelClear"), 1);
    EXPECT_EQ(atClear["prefs"], json::parse(R"({"Cash": 7000, "Score": 2000, "SelectedLevel": 0,
        "Level_0_Completed": 1, "Level_1_Unlocked": 1, "LvlCompleteAdCallDB": null})"));
    EXPECT_EQ(
        atClear["fields"],
        json::parse(R"({"#level0:Level.currentLevel": true, "#level1:Level.currentLevel": false,
        "#session:GameControllerScript.currentState": "isLevelClear", "#engine:SplineFollowerComponent.followSpeed": 0,
        "#engine:TrainEngineControllable._engineOn": false, "#levelClearCash:Text.text": "7000",
        "#arrivalDolly:VirtualCamera.priority": 100})"));
    EXPECT_TRUE(atClear["objects"]["#levelClearDialog"]["active"]);
    EXPECT_TRUE(atClear["objects"]["#celebration"]["active"]);
    // The train came to rest in the goal, which stands at z = 450 on the straight track.
    EXPECT_NEAR(atClear["objects"]["#engine"]["position"][2].get<double>(), 450.0, 4.0);

    // And on to the next level.
    const json after = RunScenarioFile(kContent / "career-level.json");
    EXPECT_EQ(Ids(after["scenes"], "index"), json::parse("[0, 1, 1]"));
    EXPECT_NEAR(after["scenes"][2]["t"].get<double>(), next + 1.0 / 60.0, 1e-6);
    EXPECT_EQ(Ids(after["analytics"], "id"),
              json::parse(R"(["Menu_S", "S_L_0", "C_L_0", "S_L_1"])"));
    EXPECT_EQ(after["prefs"]["SelectedLevel"], 1);
    // The menu's ad manager, still alive, takes the request up and shows the interstitial.
    EXPECT_EQ(after["prefs"]["LvlCompleteAdCallDB"], 0);
    EXPECT_TRUE(after["objects"]["AdOverlay/Fullscreen"]["active"]);
    EXPECT_EQ(after["fields"]["#level1:Level.currentLevel"], true);
    EXPECT_EQ(after["fields"]["#session:GameControllerScript.currentState"], "isLoading");
}

// Runs a scenario of content/scenarios with its report listing `fields` instead, and `until`
// replaced when given.
json RunReporting(const char* file, const json& fields, const json& until = nullptr) {
    json scenario = json::parse(ReadFile(kContent / file));
    scenario["report"] = {{"fields", fields}};
    if (!until.is_null()) scenario["until"] = until;
    TempDir dir;
    WriteFile(dir / "run.json", scenario.dump());
    return RunScenarioFile(dir / "run.json");
}

// The dialogs say what happened: the crash names the other train, the clear gives the reward
// line and the score beside the cash.
TEST(DialogScenarioTest, TheGameOverAndLevelClearDialogsSayWhatHappened) {
    const json crashed = RunReporting("level2-opponent-crash.json", {"#gameOverReason:Text.text"});
    EXPECT_EQ(crashed["fields"]["#gameOverReason:Text.text"], "You ran into the other train.");
    const json cleared = RunReporting(
        "level1-crossing-obstacle.json",
        {"#levelClearReward:Text.text", "#levelClearTotal:Text.text", "#levelClearCash:Text.text"});
    EXPECT_EQ(cleared["fields"], json::parse(R"({"#levelClearReward:Text.text": "Reward +2000",
        "#levelClearTotal:Text.text": "Score 2000", "#levelClearCash:Text.text": "2100"})"));
}

// Level 0 is about fetching the wagons: the train drives past them to the goal, which tells it
// to go back and does not clear the level; it reverses to the wagons, couples them and the same
// goal clears the level.
TEST(LevelGoalScenarioTest, LevelZerosGoalWaitsUntilTheWagonsAreCoupled) {
    const char* file = "level0-goal-waits-for-wagons.json";
    json early = json::parse(ReadFile(kContent / file));
    early["until"] = {{"time", 27}};
    TempDir dir;
    WriteFile(dir / "early.json", early.dump());
    const json passed = RunScenarioFile(dir / "early.json");
    EXPECT_EQ(ReportLogCount(passed, "The goal waits for the level's wagons"), 1);
    EXPECT_EQ(Count(passed, "OnLevelClear"), 0);
    EXPECT_EQ(passed["fields"],
              json::parse(R"({"#session:GameControllerScript.currentState": "isGamePlay",
        "#goal:ParkingFinalDestination.reached": false,
        "#hintMessageText:Text.text": "Couple the wagons first: go back for them"})"));
    EXPECT_TRUE(passed["objects"]["#hintMessage"]["active"]);
    EXPECT_TRUE(passed["objects"]["#objective0Fetch"]["active"]);
    EXPECT_GT(passed["objects"]["#engine"]["position"][2].get<double>(), 460.0) << "past the goal";

    const json fetched = RunScenarioFile(kContent / file);
    const std::vector<double> coupled = Times(fetched, "OnTrainAttachWagon");
    const std::vector<double> cleared = Times(fetched, "OnLevelClear");
    ASSERT_EQ(coupled.size(), 1u);
    ASSERT_EQ(cleared.size(), 1u);
    EXPECT_GT(cleared[0], coupled[0]);
    EXPECT_EQ(fetched["prefs"]["Level_0_Completed"], 1);
    EXPECT_EQ(fetched["fields"]["#goal:ParkingFinalDestination.reached"], true);
    EXPECT_FALSE(fetched["objects"]["#objective0Fetch"]["active"]);
    EXPECT_TRUE(fetched["objects"]["#objective0Bring"]["active"]);
    const double engineZ = fetched["objects"]["#engine"]["position"][2];
    EXPECT_NEAR(engineZ, 450.0, 4.0);
    EXPECT_LT(fetched["objects"]["#groupWagon2"]["position"][2].get<double>(), engineZ)
        << "the wagons came along";
}

// A returning player goes from the menu's play screen through the level choice and the garage
// into level 1 and clears it, once with the mouse alone (presses at screen pixels) and once
// with the keyboard alone (Tab and Enter in the menu, the driving keys in the level).
TEST(MenuToClearTest, TheMouseAloneAndTheKeyboardAloneEachTakeAPlayerFromTheMenuToALevelClear) {
    for (const char* file : {"menu-to-clear-mouse.json", "menu-to-clear-keyboard.json"}) {
        SCOPED_TRACE(file);
        const json scenario = json::parse(ReadFile(kContent / file));
        const char* device =
            std::string(file).find("mouse") != std::string::npos ? "pointer" : "key";
        for (const auto& step : scenario["steps"])
            EXPECT_TRUE(step.contains(device)) << step.dump();

        const json report = RunScenarioFile(kContent / file);
        EXPECT_EQ(Ids(report["scenes"], "index"), json::parse("[0, 1]"));
        EXPECT_EQ(Count(report, "OnLevelClear"), 1);
        EXPECT_EQ(report["prefs"], json::parse(R"({"SelectedLevel": 1, "SelectedVehicle": 0,
            "Level_1_Completed": 1, "Level_2_Unlocked": 1})"));
        EXPECT_EQ(report["fields"]["#session:GameControllerScript.currentState"], "isLevelClear");
    }
}

TEST(SessionGoalTest, TwoCollidersOfTheTrainInOneFrameClearTheLevelOnceFourSecondsLater) {
    const json report = RunScenarioFile(kScenarios / "goal-twice.json");
    const std::vector<double> entered = Times(report, "SessionTestGoalEntered");
    ASSERT_EQ(entered.size(), 2u);
    EXPECT_EQ(entered[0], entered[1]);
    const std::vector<double> cleared = Times(report, "OnLevelClear");
    ASSERT_EQ(cleared.size(), 1u);
    EXPECT_NEAR(cleared[0] - entered[0], 4.0, 1.0 / 60.0 + 1e-6);
    EXPECT_EQ(Times(report, "OnLoadingCompletedStart"), std::vector<double>{1.0});
    EXPECT_EQ(Count(report, "SessionTestLevelCompleted"), 1);
    EXPECT_EQ(Ids(report["analytics"], "id"), json::parse(R"(["C_L_0"])"));
    // Cash gets the 2000 on top of what it held; it is not overwritten with the score.
    EXPECT_EQ(
        report["prefs"],
        json::parse(
            R"({"Cash": 7000, "Score": 2000, "Level_1_Unlocked": 1, "Level_0_Completed": 1})"));
    EXPECT_EQ(report["fields"],
              json::parse(R"({"#session:GameControllerScript.currentState": "isLevelClear",
        "#engine:SplineFollowerComponent.followSpeed": 0, "#engine:TrainEngineControllable._engineOn": false,
        "#dolly:VirtualCamera.priority": 100, "#score:Text.text": "7000"})"));
    EXPECT_TRUE(report["objects"]["#effect"]["active"]);
    EXPECT_TRUE(report["objects"]["#levelClearDialog"]["active"]);
}

TEST(SessionPlacementTest, TheLastStartCameraOffsetIsNeverDrawn) {
    // The scenario of level 0 run with many seeds: the start camera stands at one of the first two
    // of its three offsets, each drawn sometimes; the destination camera always at its only one.
    json scenario = json::parse(ReadFile(kScenarios / "placement-past-end.json"));
    scenario["scene"] = (SourceDir() / "tests/game/flow/session.json").string();
    scenario["report"] = json::parse(R"({"objects": ["#instCam", "#destCam"]})");
    std::set<std::vector<float>> starts;
    TempDir dir;
    for (unsigned seed = 1; seed <= 16; ++seed) {
        scenario["seed"] = seed;
        WriteFile(dir / "run.json", scenario.dump());
        const json report = RunScenarioFile(dir / "run.json");
        starts.insert(report["objects"]["#instCam"]["position"].get<std::vector<float>>());
        EXPECT_EQ(report["objects"]["#destCam"]["position"], json::parse("[0, 8, 85]"));
    }
    EXPECT_EQ(starts, (std::set<std::vector<float>>{{10, 5, 30}, {-10, 5, 30}}));
}

}  // namespace
}  // namespace trackside::test
