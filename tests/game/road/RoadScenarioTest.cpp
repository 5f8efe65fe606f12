// The car through the real executable: the side job of level 10 in the game scene (train to car
// and back, driven by the keyboard), and on a small road scene the stops of the player vehicle,
// the lights and indicators with their sounds, and the control settings.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

using nlohmann::json;

const std::filesystem::path kRoad = SourceDir() / "tests/game/road";
const std::filesystem::path kCarJob = SourceDir() / "content/scenarios/road-car-job.json";
const std::filesystem::path kOffTheEdge =
    SourceDir() / "content/scenarios/road-car-off-the-edge.json";

// The scenario file run until `time` (with its own `until` when time is 0), its prefs merged
// with `prefs`.
json RunAt(const std::filesystem::path& file, double time = 0.0, const json& prefs = json::object(),
           const json& moreSteps = json::array()) {
    json scenario = json::parse(ReadFile(file));
    // Steps run in file order, so the added ones go in by their time.
    json& steps = scenario["steps"];
    for (const json& step : moreSteps) {
        auto at = steps.begin();
        while (at != steps.end() && (*at)["at"].get<double>() <= step["at"].get<double>()) ++at;
        steps.insert(at, step);
    }
    if (scenario["scene"].is_string())
        scenario["scene"] = (file.parent_path() / scenario["scene"].get<std::string>()).string();
    if (time > 0.0) scenario["until"] = {{"time", time}};
    scenario["prefs"].update(prefs);
    TempDir dir;
    WriteFile(dir / "run.json", scenario.dump());
    return RunScenarioFile(dir / "run.json");
}

double Coord(const json& report, const char* object, int axis) {
    return report["objects"][object]["position"][axis];
}

bool Active(const json& report, const char* object) {
    const json& o = report["objects"][object];
    return !o.is_null() && o["active"].get<bool>();
}

// Level 10: the train stops at the side-job point; the car takes the controls and the camera,
// the keyboard drives it along the road, over the town's signalled crossing, onto the parking
// marker, the car is frozen and pinned there, the train takes the controls back and reaches the
// goal.
TEST(CarJobScenario, TrainToCarAndBackInTheGameScene) {
    const json done = RunAt(kCarJob);
    const std::vector<std::string> expected = {"OnSwitchToTrain",         "OnCarInstantiated",
                                               "OnLoadingCompletedStart", "OnSwitchToCar",
                                               "OnSwitchToTrain",         "OnLevelClear"};
    EXPECT_EQ(ReportEvents(done), expected);
    EXPECT_EQ(done["prefs"]["Level_10_Completed"], 1);
    EXPECT_NEAR(Coord(done, "#jobCar", 0), 66.0, 0.05) << "parked on the marker";
    EXPECT_NEAR(Coord(done, "#jobCar", 2), 255.0, 0.05);
    EXPECT_EQ(done["fields"]["#jobCar:Rigidbody.isKinematic"], true);
    EXPECT_EQ(done["fields"]["#jobCar:CarController.canControl"], false);
    EXPECT_EQ(done["fields"]["#carCamera:CarCamera.priority"], 0);
    EXPECT_TRUE(Active(done, "#hud"));
    for (int axis : {0, 2})
        EXPECT_NEAR(Coord(done, "#engine", axis), Coord(done, "#goal", axis), 4.0);

    // Driving: the car has the keys and the view; the stopped train ignores them.
    const json handedOver = RunAt(kCarJob, 17.85);
    const json driving = RunAt(kCarJob, 20.05);
    EXPECT_EQ(driving["fields"]["#carCamera:CarCamera.priority"], 100);
    EXPECT_FALSE(Active(driving, "#hud"));
    EXPECT_GT(Coord(driving, "#jobCar", 0), 20.0);
    EXPECT_EQ(driving["objects"]["#engine"], handedOver["objects"]["#engine"]);
    EXPECT_EQ(driving["fields"]["#lever:Slider.value"],
              handedOver["fields"]["#lever:Slider.value"]);

    // Parked, before the hand-back: frozen under the marker's pose, still the player's view.
    const json parked = RunAt(kCarJob, 28.05);
    EXPECT_EQ(parked["fields"]["#jobCar:CarController.canControl"], false);
    EXPECT_EQ(parked["fields"]["#carCamera:CarCamera.priority"], 100);
    EXPECT_NEAR(Coord(parked, "#jobCar", 2), 255.0, 0.05);
}

// The canvas's way back to the train ends the job wherever the car stands.
TEST(CarJobScenario, BackToTheTrainHalfwayPinsTheCarWhereItStands) {
    const json back = json::parse(R"([{"at": 20.05, "click": "#carBackToTrain"}])");
    const json handedBack = RunAt(kCarJob, 20.55, json::object(), back),
               later = RunAt(kCarJob, 23.05, json::object(), back);
    const std::vector<std::string> events = ReportEvents(handedBack);
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2], "OnSwitchToCar");
    EXPECT_EQ(events.back(), "OnSwitchToTrain");
    EXPECT_TRUE(Active(handedBack, "#hud"));
    EXPECT_EQ(handedBack["fields"]["#carCamera:CarCamera.priority"], 0);
    EXPECT_EQ(later["fields"]["#jobCar:Rigidbody.isKinematic"], true);
    EXPECT_GT(Coord(later, "#jobCar", 0), 20.0) << "left on the road, not on the marker";
    EXPECT_EQ(later["objects"]["#jobCar"],
              RunAt(kCarJob, 25.05, json::object(), back)["objects"]["#jobCar"])
        << "pinned";
}

// The car of level 10 driven straight on past the road's bend, across the town's ring and the
// grass and off the end of the world: it falls, is put back at the edge it left, upright and
// still, with the notice shown for a while, and the player reverses it back in.
TEST(CarJobScenario, DrivenOffTheWorldTheCarIsPutBackWithANotice) {
    const double edge = 170.0;  // the level's ground ends there
    const json falling = RunAt(kOffTheEdge, 28.8);
    EXPECT_GT(Coord(falling, "#jobCar", 0), edge) << "past the ground's edge";
    EXPECT_LT(Coord(falling, "#jobCar", 1), -10.0);
    EXPECT_FALSE(Active(falling, "#carRecoveryNotice"));

    const json back = RunAt(kOffTheEdge, 29.8);
    EXPECT_EQ(ReportLogCount(back, "CarController on JobCar put back on its wheels"), 1);
    EXPECT_TRUE(Active(back, "#carRecoveryNotice"));
    EXPECT_GT(Coord(back, "#jobCar", 0), edge - 5.0);
    EXPECT_LT(Coord(back, "#jobCar", 0), edge - 1.3) << "its front wheels on the ground";
    EXPECT_NEAR(Coord(back, "#jobCar", 1), 0.0, 0.25);
    EXPECT_NEAR(back["objects"]["#jobCar"]["rotation"][1].get<double>(), 90.0, 1.0)
        << "facing as it left";
    EXPECT_EQ(back["fields"]["#jobCar:CarController.canControl"], true);
    EXPECT_EQ(back["fields"]["#carCamera:CarCamera.priority"], 100);

    const json reversed = RunAt(kOffTheEdge);
    EXPECT_EQ(ReportLogCount(reversed, "put back on its wheels"), 1);
    EXPECT_FALSE(Active(reversed, "#carRecoveryNotice")) << "gone after its time";
    EXPECT_LT(Coord(reversed, "#jobCar", 0), Coord(back, "#jobCar", 0) - 5.0);
    EXPECT_NEAR(Coord(reversed, "#jobCar", 1), 0.0, 0.05);
}

// Slowed to a stop over a second, frozen on a spot with the throttle held in vain, released,
// driven off, frozen for a second and free again.
TEST(StopPlayerScenario, StopsFreezesAndReleasesThePlayerVehicle) {
    const auto file = kRoad / "stop-player.json";
    const json rolling = RunAt(file, 2.5), slowed = RunAt(file, 3.6), still = RunAt(file, 4.0);
    EXPECT_GT(Coord(slowed, "#jobCar", 2), Coord(rolling, "#jobCar", 2) + 1.0);
    EXPECT_NEAR(Coord(still, "#jobCar", 2), Coord(slowed, "#jobCar", 2), 0.05);

    for (double t : {5.2, 6.5}) {
        const json frozen = RunAt(file, t);
        EXPECT_EQ(frozen["objects"]["#jobCar"]["position"], json::parse("[6, 0, 30]")) << t;
        EXPECT_EQ(frozen["objects"]["#jobCar"]["rotation"], json::parse("[0, 90, 0]")) << t;
        EXPECT_EQ(frozen["fields"]["#jobCar:Rigidbody.isKinematic"], true) << t;
        EXPECT_EQ(frozen["fields"]["#jobCar:CarController.canControl"], false) << t;
    }
    const json released = RunAt(file, 8.5);
    EXPECT_EQ(released["fields"]["#jobCar:CarController.canControl"], true);
    EXPECT_GT(Coord(released, "#jobCar", 0), 7.5) << "drives off along the spot's heading";

    const json held = RunAt(file, 9.5), free = RunAt(file, 11.0);
    EXPECT_EQ(held["fields"]["#jobCar:Rigidbody.isKinematic"], true);
    EXPECT_NEAR(Coord(held, "#jobCar", 0), Coord(released, "#jobCar", 0), 0.1);
    EXPECT_EQ(free["fields"]["#jobCar:Rigidbody.isKinematic"], false);
    EXPECT_GT(Coord(free, "#jobCar", 0), Coord(held, "#jobCar", 0) + 1.0);
}

// Keys of the car's lights: headlights with their click, the horn once per clip, indicators
// blinking with a ticking loop that lasts while any is on, hazard lights, then brake lamps
// while braking and only the reversing lamps once the gear is reverse.
TEST(CarLightsScenario, LampsAndTheirSoundsFollowTheButtons) {
    const auto file = kRoad / "lights.json";
    const json lit = RunAt(file, 0.72);
    EXPECT_TRUE(Active(lit, "#jobHeadL"));
    EXPECT_TRUE(Active(lit, "#carLightsOnIcon"));
    EXPECT_TRUE(Active(lit, "JobCar/hornSound"));
    EXPECT_TRUE(Active(lit, "JobCar/lightsOnSound"));
    EXPECT_TRUE(Active(RunAt(file, 1.7), "JobCar/hornSound"))
        << "the horn sounds again once its clip has ended";

    const json rightOn = RunAt(file, 2.3), rightOff = RunAt(file, 2.6);
    EXPECT_TRUE(Active(rightOn, "#jobIndFR"));
    EXPECT_TRUE(Active(rightOn, "#carRightArrow"));
    EXPECT_FALSE(Active(rightOn, "#carLeftArrow")) << "right replaced left at once";
    EXPECT_FALSE(Active(rightOff, "#jobIndFR")) << "blinks";
    EXPECT_TRUE(Active(rightOff, "JobCar/indicatorSound"));

    const json off = RunAt(file, 3.2);
    EXPECT_TRUE(off["objects"]["JobCar/indicatorSound"].is_null())
        << "the toggle to none removes the loop";
    EXPECT_FALSE(Active(off, "#jobIndFR"));

    const json hazard = RunAt(file, 3.9);
    EXPECT_TRUE(Active(hazard, "#jobIndFL"));
    EXPECT_TRUE(Active(hazard, "#jobIndFR"));
    EXPECT_TRUE(Active(hazard, "#carHazardArrows"));

    const json braking = RunAt(file, 4.5), reversing = RunAt(file, 5.5);
    EXPECT_TRUE(Active(braking, "#jobBrakeL"));
    EXPECT_FALSE(Active(braking, "#jobReverseL"));
    EXPECT_FALSE(Active(reversing, "#jobBrakeL"))
        << "reversing with the brake held lights only the reversing lamps";
    EXPECT_TRUE(Active(reversing, "#jobReverseL"));

    const json silent = RunAt(file, 3.9, {{"Sound", 0}});
    for (const char* source : {"JobCar/hornSound", "JobCar/lightsOnSound", "JobCar/indicatorSound"})
        EXPECT_TRUE(silent["objects"][source].is_null()) << source;
    EXPECT_TRUE(Active(silent, "#jobIndFL")) << "the lamps work without sound";
}

// The settings panel: a first opening shows the semi-automatic gearbox and applies it; each
// press of the gearbox button goes on to automatic, manual and semi-automatic, stored each
// time; automatic reverse (automatic mode only) makes the brake at a standstill select
// reverse; the manual gear buttons show only for the manual gearbox; the steering toggles
// store their mode and each writes its line, switched on or off.
TEST(CarSettingsScenario, GearboxAndSteeringModes) {
    const auto file = kRoad / "settings.json";
    struct Case {
        double at;
        json gearBoxEntry;
        const char* text;
        float manualAlpha;
    } cases[] = {{0.5, nullptr, "Semi auto Gear", 0.0f},
                 {1.2, 2, "Automatic Gear", 0.0f},
                 {3.2, 0, "Manual Gear", 1.0f},
                 {4.2, 1, "Semi auto Gear", 0.0f}};
    for (const Case& c : cases) {
        const json r = RunAt(file, c.at);
        EXPECT_EQ(r["prefs"]["GearBoxEntry"], c.gearBoxEntry) << c.at;
        EXPECT_EQ(r["fields"]["#carGearboxText:Text.text"], c.text) << c.at;
        EXPECT_EQ(r["fields"]["#carManualGears:CanvasGroup.alpha"], c.manualAlpha) << c.at;
        EXPECT_EQ(r["fields"]["#carManualGears:CanvasGroup.interactable"], c.manualAlpha > 0.0f)
            << c.at;
    }
    EXPECT_EQ(RunAt(file, 1.4)["fields"]["#carGearLabel:Text.text"], "1");
    EXPECT_EQ(RunAt(file, 2.4)["fields"]["#carGearLabel:Text.text"], "R");

    // The steering wheel mode swaps the buttons for the wheel; a quarter turn clockwise of the
    // wheel's half lock steers half right, and the released wheel turns back.
    const json buttons = RunAt(file, 4.9), quarter = RunAt(file, 5.35),
               wheelMode = RunAt(file, 5.2);
    EXPECT_FALSE(Active(buttons, "#carWheel"));
    EXPECT_TRUE(Active(buttons, "#carSteerButtons"));
    EXPECT_TRUE(Active(quarter, "#carWheel"));
    EXPECT_FALSE(Active(quarter, "#carSteerButtons"));
    EXPECT_EQ(quarter["fields"]["#jobCar:CarController.steerInput"], 0.5f);
    EXPECT_LT(RunAt(file, 5.45)["fields"]["#jobCar:CarController.steerInput"].get<float>(), 0.5f);

    EXPECT_EQ(wheelMode["prefs"]["Controls_Type"], 1);
    EXPECT_EQ(RunAt(file, 5.7)["prefs"]["Controls_Type"], 2);
    const json done = RunAt(file);
    EXPECT_EQ(done["prefs"]["Controls_Type"], 0);
    EXPECT_EQ(ReportLogCount(done, "SteeringControlsGOT CALLED"), 2);
    EXPECT_EQ(ReportLogCount(done, "TILTControlsGOT CALLED"), 2);
    EXPECT_EQ(ReportLogCount(done, "BUTTON ControlsGOT CALLED"), 2);
}

// Modes stored in an earlier run drive the car from the scene's start, before the panel opens:
// the manual gearbox shows its gear buttons, the steering wheel replaces the buttons.
TEST(CarSettingsScenario, StoredModesApplyToTheCarWhenTheSceneLoads) {
    const json r = RunAt(kRoad / "settings.json", 0.1, {{"GearBoxEntry", 0}, {"Controls_Type", 1}});
    EXPECT_EQ(r["fields"]["#carManualGears:CanvasGroup.alpha"], 1.0f);
    EXPECT_TRUE(Active(r, "#carWheel"));
    EXPECT_FALSE(Active(r, "#carSteerButtons"));
}

}  // namespace
}  // namespace trackside::test

namespace trackside::test {
namespace {

// The dashboard's gear stick stands in the slot of the gear the car is in, as the gearbox's
// animator poses it: second gear, then third, one knob lit at a time.
TEST(CarGearStickScenario, TheStickFollowsTheGear) {
    const char* knobs[] = {"#carGearKnobR", "#carGearKnob1", "#carGearKnob2", "#carGearKnob3",
                           "#carGearKnob4", "#carGearKnob5", "#carGearKnob6"};
    for (const auto& [at, gear] : {std::pair{22.05, 2}, std::pair{25.05, 3}}) {
        json scenario = json::parse(ReadFile(kCarJob));
        scenario["until"] = {{"time", at}};
        scenario["report"] = {{"fields", {"#carGearLabel:Text.text"}}, {"objects", knobs}};
        TempDir dir;
        WriteFile(dir / "run.json", scenario.dump());
        const json r = RunScenarioFile(dir / "run.json");
        EXPECT_EQ(r["fields"]["#carGearLabel:Text.text"], std::to_string(gear));
        for (int knob = 0; knob < 7; ++knob)
            EXPECT_EQ(Active(r, knobs[knob]), knob == gear) << knobs[knob] << " at " << at;
    }
}

}  // namespace
}  // namespace trackside::test
