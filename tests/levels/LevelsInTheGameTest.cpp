// Level files in the game scene: every level is there, only the open one's elements are built,
// and a level the career does not list plays through a scenario's "level".
#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

using nlohmann::json;

// Runs a scenario built in memory: the JSON is written to a directory of its own, played from
// there, and the report comes back. The scenario is taken by const reference, so a test can play
// it, alter it and play it again, as the pinch and best time tests do.
json RunInGame(const json& scenario) {
    TempDir dir;
    WriteFile(dir / "run.json", scenario.dump(1));
    return RunScenarioFile(dir / "run.json");
}

TEST(LevelsInTheGameTest, OnlyTheOpenLevelsElementsAreBuilt) {
    // The preference opens level 1, and the report asks for things of levels 0, 1 and 3, so one
    // short run shows both the open level and the closed ones.
    const json report = RunInGame(json::parse(R"({
      "format": "trackside-scenario/1", "scene": 1, "prefs": {"SelectedLevel": 1},
      "until": {"time": 1},
      "report": {
        "fields": ["#level0:Level.currentLevel", "#level1:Level.currentLevel",
                   "#level1:Level.startingSpline", "#level3:Level.currentLevel"],
        "objects": ["#level0Elements", "#groupWagon1", "#jobCar", "#crossing", "#fallenTree",
                    "#forklift", "#level3Destination"]}})"));
    // The whole object is compared, so a field that is missing from the report fails the test just
    // as a wrong value does.
    EXPECT_EQ(report["fields"], json::parse(R"({
        "#level0:Level.currentLevel": false, "#level1:Level.currentLevel": true,
        "#level1:Level.startingSpline": "#trackA:SplineComponent",
        "#level3:Level.currentLevel": false})"));
    const json& o = report["objects"];
    // The holder of a closed level's elements is in the scene but inactive, while the elements
    // themselves are absent: they report null below, not an inactive object.
    EXPECT_EQ(o["#level0Elements"]["active"], false);
    EXPECT_EQ(o["#level3Destination"]["active"], true) << "every level keeps its destination";
    for (const char* notBuilt : {"#groupWagon1", "#jobCar", "#forklift"})
        EXPECT_TRUE(o[notBuilt].is_null()) << notBuilt;
    EXPECT_EQ(o["#crossing"]["active"], true);
    EXPECT_EQ(o["#fallenTree"]["active"], true);
}

TEST(LevelsInTheGameTest, AScenarioPlaysALevelTheCareerDoesNotList) {
    const json report = RunInGame(json::parse(R"({
      "format": "trackside-scenario/1", "scene": 1,
      "level": ")" + (SourceDir() / "content/levels/example-branch-line.json").string() +
                                              R"(",
      "steps": [{"at": 1.0, "call": "#lever:Slider.SetValue", "arg": 1.0}],
      "until": {"time": 8},
      "report": {"prefs": ["SelectedLevel"],
                 "fields": ["#exampleLevel:Level.currentLevel", "#level0:Level.currentLevel"],
                 "objects": ["#millWagons", "#goal"]}})"));
    // After the career's levels (station manager yards count apart).
    const auto scene = SourceDir() / "content/scenes/game.json";
    // The expected number is counted from the scene file, so adding a career level does not break
    // the test. Listed career levels take 0 to career - 1, and the level named by the scenario
    // gets the next number: with three career levels and two yards it would be 3.
    int career = 0;
    const json sceneFile = json::parse(ReadFile(scene));
    for (const json& entry : sceneFile["levels"])
        if (!json::parse(ReadFile(scene.parent_path() / entry.get<std::string>()))
                 .contains("stationManager"))
            ++career;
    EXPECT_EQ(report["prefs"]["SelectedLevel"], career);
    EXPECT_EQ(report["fields"]["#exampleLevel:Level.currentLevel"], true);
    EXPECT_EQ(report["fields"]["#level0:Level.currentLevel"], false);
    EXPECT_EQ(report["objects"]["#millWagons"]["active"], true);
    // The goal stands at the destination, 120 m down the line into town.
    EXPECT_GT(report["objects"]["#goal"]["position"][2].get<double>(), 280.0);
}

// The chase camera's pinch zoom is part of the game scene, for every level (level 3: levels 1
// and 2 open with a flight whose camera has the view at this time).
TEST(LevelsInTheGameTest, SpreadingTwoFingersInALevelBringsTheChaseCameraNearer) {
    json scenario = json::parse(R"({
      "format": "trackside-scenario/1", "scene": 1, "prefs": {"SelectedLevel": 3},
      "steps": [], "until": {"time": 6},
      "report": {"fields": ["#orbit:FreeLookCamera.middleOrbit"]}})");
    // The same scenario without any touches gives the radius to compare with, so the test does not
    // depend on the camera's configured value.
    const json still = RunInGame(scenario);
    for (int step = 0; step <= 4; ++step)
        for (int finger = 0; finger < 2; ++finger) {
            // The fingers lie this far to either side of x = 640: at 600 and 680 when they go down
            // (step 0), at 200 and 1080 when they lift (step 4). The gap grows from 80 to 880 in
            // 0.4 s.
            const int spread = 40 + 100 * step;
            // Both fingers get an entry with the same time, so they move as a pair. The last pair
            // is at 5.4 s, which leaves 0.6 s before the run ends and the radius is read.
            scenario["steps"].push_back({{"at", 5.0 + 0.1 * step},
                                         {"touch",
                                          {{"finger", finger},
                                           {"phase", step == 0   ? "down"
                                                     : step == 4 ? "up"
                                                                 : "move"},
                                           {"x", 640 + (finger ? spread : -spread)},
                                           {"y", 360}}}});
        }
    const json pinched = RunInGame(scenario);
    const double before = still["fields"]["#orbit:FreeLookCamera.middleOrbit"]["radius"];
    const double after = pinched["fields"]["#orbit:FreeLookCamera.middleOrbit"]["radius"];
    EXPECT_LT(after, before - 3.0);
}

// The ground under the track is a collider too: a trigger volume reaching into it would always
// hold something and never report the train's wagons leaving.
TEST(LevelsInTheGameTest, ATriggerPlaceHearsTheLastWagonLeave) {
    // Places are looked up in a templates directory beside the level file, so the one template
    // this level uses is copied there. The directory has to last until the run below is over.
    TempDir dir;
    std::filesystem::create_directories(dir / "templates");
    std::filesystem::copy_file(SourceDir() / "content/levels/templates/trigger.json",
                               dir / "templates/trigger.json");
    // The train starts 30 m in and meets the trigger at 100 m. Entering and leaving write to the
    // same text, so what stands there at the end tells which came last.
    WriteFile(dir / "line.json", R"({
      "format": "trackside-level/1", "id": "triggerLine",
      "track": [{"id": "line", "start": {"position": [0, 0, 0], "heading": 0},
                 "pieces": [{"straight": 400}, {"buffer": true}]}],
      "start": {"on": "line", "at": 30}, "destination": {"on": "line", "at": 350},
      "places": [{"type": "trigger", "id": "wagonsPast", "on": "line", "at": 100,
        "params": {
          "onEnter": [{"target": "#hintMaker:TutorialMaker", "method": "SendTextMessage", "arg": "in"}],
          "onExit": [{"target": "#hintMaker:TutorialMaker", "method": "SendTextMessage", "arg": "out"}]}}]})");
    const json report = RunInGame(json::parse(R"({
      "format": "trackside-scenario/1", "scene": 1, "level": ")" +
                                              (dir / "line.json").string() + R"(",
      "steps": [{"at": 1.0, "call": "#lever:Slider.SetValue", "arg": 1.0}],
      "until": {"time": 16},
      "report": {"fields": ["#hintMessageText:Text.text"], "objects": ["#engine"]}})"));
    // The line starts at the origin with heading 0, so the engine's z is its distance along the
    // track. Without this check, a train that never got to the trigger would look like a trigger
    // that failed to report.
    ASSERT_GT(report["objects"]["#engine"]["position"][2].get<double>(), 130.0)
        << "the train has passed the trigger";
    // "in" would mean that the volume still holds something after the train has gone by.
    EXPECT_EQ(report["fields"]["#hintMessageText:Text.text"], "out");
}

TEST(LevelsInTheGameTest, EveryShippedLevelFilePassesTheCheck) {
    // The iterator does not go into subdirectories, so the place templates are not checked as
    // levels.
    for (const auto& entry : std::filesystem::directory_iterator(SourceDir() / "content/levels")) {
        if (entry.path().extension() != ".json") continue;
        const CommandResult r =
            RunCommand(TracksideBinary().string() + " check --strict " + entry.path().string());
        EXPECT_EQ(r.code, 0) << entry.path() << "\n" << r.output;
    }
}

}  // namespace
}  // namespace trackside::test

namespace trackside::test {
namespace {

using nlohmann::json;

// A clear stores the level's time when it is the first or the quickest, and the level choice
// shows it on the level's button.
TEST(LevelBestTimeTest, TheQuickestClearIsKeptAndShown) {
    const auto haul = SourceDir() / "content/scenarios/levels/level7-long-haul.json";
    // Three clears of the same level: with no stored time, with a quicker one (50 s) that must
    // stay, and with a slower one (500 s) that must be replaced.
    for (const auto& [before, kept] :
         {std::pair{json(), false}, std::pair{json(50.0), true}, std::pair{json(500.0), false}}) {
        json scenario = json::parse(ReadFile(haul));
        // In the first case the key is left out altogether, which is different from storing a time
        // of zero.
        if (!before.is_null()) scenario["prefs"]["Level_7_BestTime"] = before;
        scenario["report"]["prefs"] = {"Level_7_BestTime"};
        const json report = RunInGame(scenario);
        const double best = report["prefs"]["Level_7_BestTime"];
        if (kept)
            EXPECT_EQ(best, 50.0);
        else
            EXPECT_NEAR(best, report["time"].get<double>(), 5.0) << "the run's own time";
    }

    // 83.4 s shows as 1:23. Together with 41.5 s, which shows as 0:42 further down, this pins
    // rounding to the nearest second; cutting off the fraction would give 0:41.
    json menu = json::parse(ReadFile(SourceDir() / "content/scenarios/menu-level-screen.json"));
    menu["prefs"]["Level_0_Completed"] = 1;
    menu["prefs"]["Level_0_BestTime"] = 83.4;
    menu["prefs"]["Level_1_Completed"] = 1;
    // Replaces the scenario's whole report section, unlike the loop above, which changes only its
    // list of preferences.
    menu["report"] = {{"fields", {"#levelCaption0:Text.text", "#levelCaption1:Text.text"}}};
    const json shown = RunInGame(menu);
    EXPECT_EQ(shown["fields"]["#levelCaption0:Text.text"], "Best 1:23");
    EXPECT_EQ(shown["fields"]["#levelCaption1:Text.text"], "Level") << "completed, no time yet";

    // The career's last level and the parking mode's levels show theirs the same way.
    menu["prefs"]["Level_17_Completed"] = 1;
    // 125 s is 2 min 5 s, so the caption also proves that single-digit seconds are padded: 2:05,
    // not 2:5.
    menu["prefs"]["Level_17_BestTime"] = 125.0;
    menu["prefs"]["Level_8_Unlocked"] = 1;
    menu["prefs"]["Level_18_Completed"] = 1;
    // The stored keys run on past the career's last level, 17: the caption of parking button 1
    // shows the time kept under level 18.
    menu["prefs"]["Level_18_BestTime"] = 41.5;
    // Added to the steps already there, and the preferences set for the first run stay. Both
    // captions are read after this click on the mode button.
    menu["steps"].push_back({{"at", 1.0}, {"click", "#modeButton1"}});
    menu["report"] = {{"fields", {"#levelCaption17:Text.text", "#parkingCaption1:Text.text"}}};
    const json later = RunInGame(menu);
    EXPECT_EQ(later["fields"]["#levelCaption17:Text.text"], "Best 2:05");
    EXPECT_EQ(later["fields"]["#parkingCaption1:Text.text"], "Best 0:42");
}

}  // namespace
}  // namespace trackside::test
