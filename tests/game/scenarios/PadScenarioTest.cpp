// A game controller fed through scenario pad steps, in the game scene: the triggers work the
// train's speed lever as far as they are pulled, the left stick steers the car, the forklift
// job is done on the pad alone, and Start and B pause and resume.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

using nlohmann::json;

json Pad(double at, const char* axis, double value) {
    return {{"at", at}, {"pad", {{"axis", axis}, {"value", value}}}};
}

TEST(PadScenarioTest, TheTriggersPutTheSpeedLeverWhereTheyArePulled) {
    struct Case {
        const char* trigger;
        double pulled;  // as the device reports it; the trigger's dead zone is 0.1
        bool released;  // let go before the report
        float lever, throttle, brake;
    };
    TempDir dir;
    for (const Case& c : {Case{"RightTrigger", 0.55, false, 0.65f, 0.5f, 0.0f},
                          Case{"RightTrigger", 1.0, false, 1.0f, 1.0f, 0.0f},
                          Case{"RightTrigger", 0.05, false, 0.3f, 0.0f, 0.0f},
                          Case{"LeftTrigger", 0.55, false, 0.15f, 0.0f, 0.5f},
                          Case{"LeftTrigger", 1.0, false, 0.0f, 0.0f, 1.0f},
                          Case{"RightTrigger", 1.0, true, 0.3f, 0.0f, 0.0f}}) {
        SCOPED_TRACE(std::string(c.trigger) + " " + std::to_string(c.pulled));
        json steps = {Pad(2.0, c.trigger, c.pulled)};
        if (c.released) steps.push_back(Pad(2.2, c.trigger, 0.0));
        const json scenario = {
            {"format", "trackside-scenario/1"},
            {"scene", 1},
            {"prefs", {{"SelectedLevel", 0}, {"SelectedVehicle", 0}}},
            {"steps", steps},
            {"until", {{"time", 2.5}}},
            {"report",
             {{"fields",
               {"#lever:Slider.value", "#engine:TrainEngineControllable.accelerate",
                "#engine:TrainEngineControllable.brake"}}}}};
        WriteFile(dir / "run.json", scenario.dump());
        const json fields = RunScenarioFile(dir / "run.json")["fields"];
        EXPECT_NEAR(fields["#lever:Slider.value"].get<float>(), c.lever, 1e-5f);
        EXPECT_NEAR(fields["#engine:TrainEngineControllable.accelerate"].get<float>(), c.throttle,
                    1e-5f);
        EXPECT_NEAR(fields["#engine:TrainEngineControllable.brake"].get<float>(), c.brake, 1e-5f);
    }
}

// The car job with the car's throttle and steering keys replaced by the right trigger and the
// left stick pushed `steer` of the way left (as the device reports it). The train's keys, before
// the car has the controls, stay keys.
json CarJobOnThePad(const TempDir& dir, double steer, double until) {
    constexpr double kCarHasTheControls = 16.8;
    json scenario = json::parse(ReadFile(SourceDir() / "content/scenarios/road-car-job.json"));
    json steps = json::array();
    for (const json& step : scenario["steps"]) {
        if (!step.contains("key") || step["at"].get<double>() < kCarHasTheControls) {
            steps.push_back(step);
            continue;
        }
        const bool down = step["down"].get<bool>();
        const bool throttle = step["key"] == "W";
        steps.push_back(Pad(step["at"].get<double>(), throttle ? "RightTrigger" : "LeftX",
                            down ? (throttle ? 1.0 : -steer) : 0.0));
    }
    scenario["steps"] = steps;
    scenario["until"] = {{"time", until}};
    scenario["report"] = {{"fields", {"#jobCar:CarController.steerInput"}},
                          {"objects", {"#jobCar"}}};
    WriteFile(dir / "pad.json", scenario.dump());
    return RunScenarioFile(dir / "pad.json");
}

TEST(PadScenarioTest, TheLeftStickSteersTheCarAsFarAsItIsPushed) {
    TempDir dir;
    // Pushed 0.6 of the way, past the stick's dead zone of 0.2: half the steering.
    EXPECT_NEAR(
        CarJobOnThePad(dir, 0.6, 23.05)["fields"]["#jobCar:CarController.steerInput"].get<float>(),
        -0.5f, 1e-5f);
    // Pushed fully, the stick and the trigger drive the car exactly as the keys do.
    json keys = json::parse(ReadFile(SourceDir() / "content/scenarios/road-car-job.json"));
    keys["until"] = {{"time", 25.05}};
    keys["report"] = {{"objects", {"#jobCar"}}};
    WriteFile(dir / "keys.json", keys.dump());
    const json byKeys = RunScenarioFile(dir / "keys.json");
    const json byPad = CarJobOnThePad(dir, 1.0, 25.05);
    EXPECT_EQ(byPad["objects"]["#jobCar"], byKeys["objects"]["#jobCar"]);
    EXPECT_NE(byPad["objects"]["#jobCar"], CarJobOnThePad(dir, 0.6, 25.05)["objects"]["#jobCar"]);
}

TEST(PadScenarioTest, TheForkliftYardIsWorkedOnThePadAsOnTheKeys) {
    // The keys replaced by the right trigger (driving) and the right stick up (the forks).
    TempDir dir;
    const auto file = SourceDir() / "content/scenarios/machines-forklift-yard.json";
    json scenario = json::parse(ReadFile(file));
    for (json& step : scenario["steps"]) {
        if (!step.contains("key")) continue;
        const char* axis = step["key"] == "W" ? "RightTrigger" : "RightY";
        step = Pad(step["at"].get<double>(), axis, step["down"].get<bool>() ? 1.0 : 0.0);
    }
    WriteFile(dir / "pad.json", scenario.dump());
    const json byPad = RunScenarioFile(dir / "pad.json");
    const json byKeys = RunScenarioFile(file);
    EXPECT_EQ(byPad["result"], "ok");
    EXPECT_EQ(byPad["time"], byKeys["time"]);
    EXPECT_EQ(ReportEvents(byPad), ReportEvents(byKeys));
}

json Button(double at, const char* button, bool down) {
    return {{"at", at}, {"pad", {{"button", button}, {"down", down}}}};
}

TEST(PadScenarioTest, StartPausesAndStartOrBResumes) {
    TempDir dir;
    const json scenario = {
        {"format", "trackside-scenario/1"},
        {"scene", 1},
        {"prefs", {{"SelectedLevel", 0}, {"SelectedVehicle", 0}}},
        {"steps",
         {Button(0.5, "Start", true), Button(0.6, "Start", false),  // still loading: nothing
          Button(2.0, "B", true), Button(2.1, "B", false),          // in play: not a pause
          Button(2.2, "Start", true), Button(2.3, "Start", false), Button(2.4, "B", true),
          Button(2.5, "B", false), Button(2.6, "Start", true), Button(2.7, "Start", false),
          Button(2.8, "Start", true), Button(2.9, "Start", false), Button(3.0, "Start", true)}},
        {"until", {{"time", 3.1}}},
        {"report", {{"fields", {"#session:GameControllerScript.currentState"}}}}};
    WriteFile(dir / "run.json", scenario.dump());
    const json report = RunScenarioFile(dir / "run.json");
    std::vector<std::string> pauses;
    for (const std::string& e : ReportEvents(report))
        if (e == "OnPausedGame" || e == "OnResumedGame") pauses.push_back(e);
    EXPECT_EQ(pauses, (std::vector<std::string>{"OnPausedGame", "OnResumedGame", "OnPausedGame",
                                                "OnResumedGame", "OnPausedGame"}));
    EXPECT_EQ(report["fields"]["#session:GameControllerScript.currentState"], "isPause");
}

}  // namespace
}  // namespace trackside::test
