#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

using nlohmann::json;

// A fresh player picks level 0 in the menu, is sent to the train tutorial, does every step
// (once with the keyboard alone, once with the pointer and fingers on the controls) and arrives
// in the game scene at level 0.
TEST(TutorialScenarioTest, TheFirstLevelGoesThroughTheTrainLessonIntoTheGame) {
    for (const char* file : {"content/scenarios/tutorial-train-keys.json",
                             "content/scenarios/tutorial-train-pointer.json"}) {
        SCOPED_TRACE(file);
        if (std::string(file).find("keys") != std::string::npos) {
            const json scenario = json::parse(ReadFile(SourceDir() / file));
            for (const json& step : scenario["steps"]) {
                EXPECT_TRUE(step.contains("key")) << step.dump();
            }
        }
        const json report = RunScenarioFile(SourceDir() / file);
        EXPECT_EQ(report["result"], "ok");
        ASSERT_EQ(report["scenes"].size(), 3u);
        EXPECT_EQ(report["scenes"][1]["index"], 2);
        EXPECT_EQ(report["scenes"][2]["index"], 1);
        // The lesson takes its time: every speed step has to be driven, none is skipped.
        EXPECT_GT(report["scenes"][2]["t"].get<double>(), 20.0);
        EXPECT_EQ(report["prefs"], json::parse(R"({"SelectedLevel": 0, "RequiredTutorial": 0,
                                                    "RequiredTutorial_Train": 1})"));
        EXPECT_EQ(report["fields"]["#level0:Level.currentLevel"], true);
        EXPECT_TRUE(report["errors"].empty());
        for (const json& line : report["log"]) EXPECT_EQ(line["level"], "info") << line.dump();
    }
}

// The car lesson with the keyboard: accelerate, the timed steering and braking, the view of the
// destination, and the drive there, whose end trigger opens the game scene.
TEST(TutorialScenarioTest, TheCarLessonEndsWhenTheCarReachesItsDestination) {
    const json report = RunScenarioFile(SourceDir() / "content/scenarios/tutorial-car-keys.json");
    ASSERT_EQ(report["scenes"].size(), 2u);
    EXPECT_EQ(report["scenes"][0]["index"], 2);
    EXPECT_EQ(report["scenes"][1]["index"], 1);
    EXPECT_GT(report["scenes"][1]["t"].get<double>(), 12.0) << "after the destination was shown";
    for (const json& line : report["log"]) EXPECT_EQ(line["level"], "info") << line.dump();
}

// A fresh player opens level 10, the first career level with a car job: the menu sends them to
// the car lesson, which they drive to its end, and the game scene opens on level 10. Opening the
// level again, with what the first visit stored, goes straight into the game.
TEST(TutorialScenarioTest, TheFirstCarJobLevelGoesThroughTheCarLessonOnceAndBack) {
    const auto file = SourceDir() / "content/scenarios/tutorial-car-from-level10.json";
    const json first = RunScenarioFile(file);
    EXPECT_EQ(first["result"], "ok");
    ASSERT_EQ(first["scenes"].size(), 3u);
    EXPECT_EQ(first["scenes"][1]["index"], 2);
    EXPECT_EQ(first["scenes"][2]["index"], 1);
    EXPECT_GT(first["scenes"][2]["t"].get<double>() - first["scenes"][1]["t"].get<double>(), 12.0)
        << "the lesson was driven, not skipped";
    EXPECT_EQ(first["prefs"], json::parse(R"({"SelectedLevel": 10, "RequiredTutorial": 1,
        "RequiredTutorial_Car": 1, "RequiredTutorial_Train": null})"));
    EXPECT_EQ(first["fields"]["#level10:Level.currentLevel"], true);
    for (const json& line : first["log"]) EXPECT_EQ(line["level"], "info") << line.dump();

    // The menu's clicks again, with the lesson's key stored.
    json again = json::parse(ReadFile(file));
    json clicks = json::array();
    for (const json& step : again["steps"])
        if (step.contains("click")) clicks.push_back(step);
    again["steps"] = clicks;
    again["prefs"]["RequiredTutorial_Car"] = 1;
    again["until"] = {{"scene", 1}, {"timeout", 10}};
    TempDir dir;
    WriteFile(dir / "again.json", again.dump());
    const json second = RunScenarioFile(dir / "again.json");
    ASSERT_EQ(second["scenes"].size(), 2u);
    EXPECT_EQ(second["scenes"][1]["index"], 1) << "no lesson the second time";
    EXPECT_EQ(second["fields"]["#level10:Level.currentLevel"], true);
}

// Each machine's lesson, opened by its stored tutorial type, goes through its steps in their
// order, by keys alone and by the pointer on the dashboard and the sticks, and ends in the game
// scene. The bulldozer's final point sends it back to lowering arm and bucket before the drop.
TEST(TutorialScenarioTest, EachMachineLessonRunsFromStartToEndIntoTheGame) {
    struct Case {
        const char* machine;
        const char* lesson;
        std::vector<const char*> steps;
    };
    const Case cases[] = {
        {"bulldozer",
         "BulldozerTutorial",
         {"DriveToPoint", "LifterDown", "CupDown", "ToPickup", "PickedUp", "LifterUp", "LastPoint",
          "LifterDown", "CupDown", "ToPickup", "Done"}},
        {"excavator",
         "ExcavatorTutorial",
         {"DriveToPoint", "RotateBody", "ArmDown", "BucketDown", "ArmUp", "BodyRotate2", "BucketUp",
          "Done"}},
        {"forklift",
         "ForkliftTutorial",
         {"DriveToPoint", "ForksDown", "ToPickup", "ForksLift", "ToDropPoint", "ForksDownEnd",
          "Reverse", "Done"}},
        {"mobilecrane",
         "MobileCraneTutorial",
         {"DriveToPoint", "FeetDown", "BodyRotate", "ArmsOut", "ArmDown", "ArmUp", "ArmsIn",
          "BodyRotate2", "Done"}},
        {"staticcrane",
         "StaticCraneTutorial",
         {"RopeDown", "RopeUp", "BodyRotate", "ArmsOut", "RopeDown2", "Done"}},
    };
    for (const Case& c : cases) {
        for (const char* input : {"keys", "pointer"}) {
            const std::string file =
                std::string("content/scenarios/tutorial-") + c.machine + "-" + input + ".json";
            SCOPED_TRACE(file);
            const bool keys = std::string(input) == "keys";
            // Kept in a variable: a loop over a member of a temporary walks freed memory.
            const json scenario = json::parse(ReadFile(SourceDir() / file));
            for (const json& step : scenario["steps"])
                EXPECT_EQ(step.contains("key"), keys) << step.dump();
            const json report = RunScenarioFile(SourceDir() / file);
            EXPECT_EQ(report["result"], "ok");
            ASSERT_EQ(report["scenes"].size(), 2u);
            EXPECT_EQ(report["scenes"][1]["index"], 1);
            std::vector<std::string> steps;
            const std::string prefix = std::string(c.lesson) + " step ";
            for (const json& line : report["log"]) {
                EXPECT_EQ(line["level"], "info") << line.dump();
                const std::string text = line["line"];
                if (text.rfind(prefix, 0) == 0) steps.push_back(text.substr(prefix.size()));
            }
            EXPECT_EQ(steps, std::vector<std::string>(c.steps.begin(), c.steps.end()));
        }
    }
}

// In the lesson, Escape brings up its pause panel, whose skip button ends the lesson and opens
// the game scene at the level that asked for it, as finishing the lesson does.
TEST(TutorialScenarioTest, TheLessonCanBePausedAndSkippedIntoTheGame) {
    TempDir dir;
    const json scenario = json::parse(R"({"format": "trackside-scenario/1", "scene": 2,
        "prefs": {"SelectedLevel": 0},
        "steps": [{"at": 1.0, "key": "Escape", "down": true}, {"at": 1.1, "key": "Escape", "down": false},
                  {"at": 1.5, "click": "#pauseSkipButton"}],
        "until": {"scene": 1, "timeout": 5},
        "report": {"fields": ["#level0:Level.currentLevel"]}})");
    WriteFile(dir / "skip.json", scenario.dump());
    const json report = RunScenarioFile(dir / "skip.json");
    ASSERT_EQ(report["scenes"].size(), 2u);
    EXPECT_EQ(report["scenes"][1]["index"], 1);
    EXPECT_NEAR(report["scenes"][1]["t"].get<double>(), 1.5 + 1.0 / 60.0, 1e-6);
    EXPECT_EQ(report["fields"]["#level0:Level.currentLevel"], true);
}

// Level 0 opens with the hand sweeping up the speed lever under its message; the message goes
// after a while.
TEST(TutorialScenarioTest, TheFirstCareerLevelShowsItsDrivingHint) {
    struct Case {
        double until;
        bool hand, message;
    };
    const Case cases[] = {{2.5, true, true}, {9.0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.until);
        TempDir dir;
        const json scenario = {{"format", "trackside-scenario/1"},
                               {"scene", 1},
                               {"prefs", {{"SelectedLevel", 0}}},
                               {"until", {{"time", c.until}}},
                               {"report",
                                {{"fields", {"#hintMessageText:Text.text"}},
                                 {"objects", {"#hintHand", "#hintMessage"}}}}};
        WriteFile(dir / "hint.json", scenario.dump());
        const json report = RunScenarioFile(dir / "hint.json");
        EXPECT_EQ(report["objects"]["#hintHand"]["active"], c.hand);
        EXPECT_EQ(report["objects"]["#hintMessage"]["active"], c.message);
        EXPECT_EQ(report["fields"]["#hintMessageText:Text.text"], "Push The Lever Up To Drive");
    }
}

}  // namespace
}  // namespace trackside::test
