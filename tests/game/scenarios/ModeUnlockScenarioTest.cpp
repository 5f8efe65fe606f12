// Clearing the career level that opens the parking mode, played with keys and the pointer only:
// the unlock dialog offers the mode at the clear, Continue closes it, and its Try it button
// starts the mode's first level.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

using nlohmann::json;

const std::filesystem::path kRun = SourceDir() / "content/scenarios/mode-unlock-parking.json";

TEST(ModeUnlockScenarioTest, TheClearThatOpensParkingOffersItAndTryItStartsItsFirstLevel) {
    const json scenario = json::parse(ReadFile(kRun));
    const int opener = scenario["prefs"]["SelectedLevel"].get<int>();
    ASSERT_EQ(opener + 1, AuthoredIntValue("Mode2Threshold")) << "the run clears the opening level";
    // It drives as the level's autoplay does, then presses Try it.
    const json autoplay =
        json::parse(ReadFile(SourceDir() / "content/scenarios/levels/level7-long-haul.json"));
    ASSERT_EQ(autoplay["prefs"]["SelectedLevel"], opener);
    json driving = scenario["steps"];
    driving.erase(driving.end() - 1);
    EXPECT_EQ(driving, autoplay["steps"]) << "keep the run's steps those of the level's autoplay";

    // Before the button is pressed: the dialog names the mode, which is open with its level.
    json shown = scenario;
    shown["until"] = {{"time", 76.5}};
    TempDir dir;
    WriteFile(dir / "shown.json", shown.dump());
    const json atClear = RunScenarioFile(dir / "shown.json");
    EXPECT_EQ(atClear["fields"]["#unlockText:Text.text"],
              "You have Unlocked HardParking Mode.\nDo you want to continue playing the current "
              "mode or try the new one? ");
    EXPECT_EQ(atClear["prefs"]["Mode_2_Unlocked"], 1);
    EXPECT_EQ(atClear["prefs"]["Level_18_Unlocked"], 1);
    EXPECT_EQ(atClear["prefs"]["SelectedLevel"], opener);
    ASSERT_EQ(atClear["scenes"].size(), 1u);

    // Continue closes the dialog and leaves the level-clear dialog: a press where Try it was
    // lands on the Next button beneath, and the career goes on.
    json continued = scenario;
    continued["steps"].back() = json::parse(R"({"at": 76.5, "click": "#unlockContinueButton"})");
    for (const char* phase : {"down", "up"})
        continued["steps"].push_back(
            {{"at", 77.0}, {"pointer", {{"phase", phase}, {"x", 790}, {"y", 200}}}});
    WriteFile(dir / "continued.json", continued.dump());
    const json stayed = RunScenarioFile(dir / "continued.json");
    ASSERT_EQ(stayed["scenes"].size(), 2u);
    EXPECT_EQ(stayed["prefs"]["SelectedLevel"], opener + 1);

    const json tried = RunScenarioFile(kRun);
    ASSERT_EQ(tried["scenes"].size(), 2u);
    EXPECT_EQ(tried["scenes"][1]["index"], 1);
    EXPECT_EQ(tried["prefs"]["SelectedLevel"], 18);
    EXPECT_TRUE(tried["objects"]["#parkingCar"]["active"]) << "the parking level is open";
    EXPECT_EQ(tried["fields"]["#unlockText:Text.text"], "") << "no dialog in the new visit";
}

}  // namespace
}  // namespace trackside::test
