// The HUD through the real executable: `trackside scenario` presses the controls of the HUD test
// scene with pointer events and reports what the engine was told.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

const std::filesystem::path kHudDir = SourceDir() / "tests/game/train";

// A scenario on the HUD scene with these steps, reporting these fields and objects.
nlohmann::json RunOnHud(const TempDir& dir, nlohmann::json steps, nlohmann::json fields,
                        nlohmann::json objects = nlohmann::json::array()) {
    const nlohmann::json scenario = {
        {"format", "trackside-scenario/1"},
        {"scene", (kHudDir / "hud.json").string()},
        {"device", {{"screen", {1280, 720}}}},
        {"steps", std::move(steps)},
        {"until", {{"time", 0.5}}},
        {"report", {{"fields", std::move(fields)}, {"objects", std::move(objects)}}}};
    WriteFile(dir / "run.json", scenario.dump());
    return RunScenarioFile(dir / "run.json");
}

nlohmann::json Pointer(double at, const char* phase, float x, float y) {
    return {{"at", at}, {"pointer", {{"phase", phase}, {"x", x}, {"y", y}}}};
}

TEST(HudScenarioTest, SpeedLeverTable) {
    struct Case {
        float y;          // the lever spans y 160..560 for 0..1
        bool backToRest;  // then the registry's stop puts the lever back
        float throttle, brake;
    };
    TempDir dir;
    for (const Case& c :
         {Case{280, false, 0.0f, 0.0f}, Case{420, false, 0.5f, 0.0f}, Case{220, false, 0.0f, 0.5f},
          Case{100, false, 0.0f, 1.0f}, Case{420, true, 0.0f, 0.0f}}) {
        SCOPED_TRACE(c.y);
        nlohmann::json steps = {Pointer(0.1, "down", 140, 360), Pointer(0.2, "drag", 140, c.y),
                                Pointer(0.3, "up", 140, c.y)};
        if (c.backToRest)
            steps.push_back({{"at", 0.4}, {"call", "#hud:TrainUIController.BringSliderToZero"}});
        const auto report = RunOnHud(
            dir, steps,
            {"#engine:TrainEngineControllable.accelerate", "#engine:TrainEngineControllable.brake",
             "#accelFill:Image.fillAmount", "#brakeFill:Image.fillAmount"});
        const auto& f = report["fields"];
        EXPECT_NEAR(f["#engine:TrainEngineControllable.accelerate"].get<float>(), c.throttle, 1e-5);
        EXPECT_NEAR(f["#engine:TrainEngineControllable.brake"].get<float>(), c.brake, 1e-5);
        EXPECT_NEAR(f["#accelFill:Image.fillAmount"].get<float>(), c.throttle, 1e-5);
        EXPECT_NEAR(f["#brakeFill:Image.fillAmount"].get<float>(), c.brake, 1e-5);
    }
}

TEST(HudScenarioTest, BranchSelectorThresholds) {
    struct Case {
        float x;  // the selector spans x 440..840 for -1..1
        const char* move;
        float knobZ;
    };
    TempDir dir;
    for (const Case& c :
         {Case{700, "Right", 270}, Case{690, "Straight", 0}, Case{640, "Straight", 0},
          Case{590, "Straight", 0}, Case{580, "Left", 90}}) {
        SCOPED_TRACE(c.x);
        const auto report = RunOnHud(
            dir,
            {Pointer(0.1, "down", 840, 110), Pointer(0.15, "up", 840, 110),  // full right first
             Pointer(0.2, "down", c.x, 110), Pointer(0.25, "up", c.x, 110)},
            {"#engine:TrainEngineControllable.currentMove"}, {"#knob"});
        EXPECT_EQ(report["fields"]["#engine:TrainEngineControllable.currentMove"], c.move);
        EXPECT_NEAR(report["objects"]["#knob"]["rotation"][2].get<float>(), c.knobZ, 1e-3);
    }
}

TEST(HudScenarioTest,
     RefuellingWithMultiplierAQuarterCompletesAfterHoldingForThreePointEightSeconds) {
    const auto report = RunScenarioFile(kHudDir / "refuel-scenario.json");
    ASSERT_EQ(report["events"].size(), 1u);
    EXPECT_EQ(report["events"][0]["name"], "HudRefuelled");
    // Pressed at the start of the frame at 1.0; the frame that completes counts its own frame
    // time, so the tank was held for its start time + 1/60 - 1.0.
    const double held = report["events"][0]["t"].get<double>() + 1.0 / 60.0 - 1.0;
    EXPECT_NEAR(held, 3.8, 1e-5);
    EXPECT_EQ(report["fields"]["#fuelPoint:FillTankController.isInitiated"], false);
    EXPECT_EQ(report["fields"]["#refuelBar:Image.fillAmount"], 0);
}

}  // namespace
}  // namespace trackside::test
