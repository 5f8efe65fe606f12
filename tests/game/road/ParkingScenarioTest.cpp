// Every parking level played in the game scene: its autoplay parks the car on the marker and
// clears it, and its failing run spends the hit budget on three obstacles.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

using nlohmann::json;

bool Raised(const json& report, const std::string& channel) {
    for (const std::string& name : ReportEvents(report))
        if (name == channel) return true;
    return false;
}

// The parking levels follow the career's in the game scene's list, so a career level added
// before them moves them all: their level data, the mode's first level and threshold and their
// scenarios must move with them.
int FirstParkingLevel() {
    const auto scene = SourceDir() / "content/scenes/game.json";
    const json sceneFile = json::parse(ReadFile(scene));
    int index = 0;
    for (const json& entry : sceneFile["levels"]) {
        const std::string file = entry.get<std::string>();
        if (file.find("parking1.json") != std::string::npos) return index;
        if (!json::parse(ReadFile(scene.parent_path() / file)).contains("stationManager")) ++index;
    }
    return -1;
}

TEST(ParkingScenarioTest, TheParkingLevelsNumbersAgreeWhereverTheyAreNamed) {
    const int first = FirstParkingLevel();
    ASSERT_GT(first, 0);
    const json levels = json::parse(ReadFile(SourceDir() / "content/assets/levels.json"));
    for (const json& asset : levels["assets"]) {
        if (asset["name"] == "ParkingLevel1") {
            EXPECT_EQ(asset["fields"]["buildIndexOfLevel"], first);
        }
    }
    // The mode opens during the career, not after its end.
    const int threshold = AuthoredIntValue("Mode2Threshold");
    EXPECT_GT(threshold, 0);
    EXPECT_LT(threshold, first);
    // The game scene's unlock dialog starts the mode at its first level.
    const json game = json::parse(ReadFile(SourceDir() / "content/scenes/game.json"));
    int dialogLevels = 0;
    for (const json& object : game["objects"])
        for (const json& component : object.value("components", json::array()))
            if (component["type"] == "UnlockedMode")
                for (const json& mode : component["fields"]["allModesUnlocking"])
                    if (mode["modeType"] == "HardParking") {
                        EXPECT_EQ(mode["levelIndex"], first);
                        ++dialogLevels;
                    }
    EXPECT_EQ(dialogLevels, 1) << "one unlock entry for the parking mode";
    const std::string menu = ReadFile(SourceDir() / "content/scenes/menu.json");
    EXPECT_NE(menu.find("\"firstLevelOfMode\": " + std::to_string(first) + ","), std::string::npos);
}

TEST(ParkingScenarioTest, EachParkingLevelClearsOnItsMarkerAndFailsWhenItsHitsAreSpent) {
    const int first = FirstParkingLevel();
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        const std::string level = std::to_string(first + n - 1);
        const std::string name = "parking" + std::to_string(n);
        const json cleared =
            RunScenarioFile(SourceDir() / ("content/scenarios/levels/" + name + ".json"));
        EXPECT_TRUE(Raised(cleared, "OnLevelClear"));
        EXPECT_FALSE(Raised(cleared, "OnLevelFail"));
        EXPECT_EQ(cleared["fields"]["#parkingChancesText:Text.text"], "3/3") << "nothing hit";
        EXPECT_EQ(cleared["prefs"]["Level_" + level + "_Completed"], 1);
        EXPECT_EQ(cleared["prefs"]["SelectedLevel"], first + n - 1) << "the menu's choice";

        const json failed =
            RunScenarioFile(SourceDir() / ("content/scenarios/" + name + "-fail.json"));
        EXPECT_TRUE(Raised(failed, "OnLevelFail"));
        EXPECT_FALSE(Raised(failed, "OnLevelClear"));
        EXPECT_EQ(failed["fields"]["#parkingChancesText:Text.text"], "0/3");
        EXPECT_EQ(failed["fields"]["#session:GameControllerScript.currentState"], "isGameOver");
    }
}

// Once the career level of the mode's threshold is unlocked, the menu's second mode shows the
// parking levels, the first of them open.
TEST(ParkingScenarioTest, TheParkingModeOpensDuringTheCareerWithItsLevels) {
    TempDir dir;
    const json scenario = {
        {"format", "trackside-scenario/1"},
        {"scene", 0},
        {"prefs",
         {{"FirstTime", 1},
          {"Vehicle 0", 1},
          {"Level_" + std::to_string(AuthoredIntValue("Mode2Threshold")) + "_Unlocked", 1}}},
        {"steps", json::parse(R"([{"at": 0.3, "click": "#playButton"},
                                  {"at": 0.8, "click": "#modeButton1"}])")},
        {"until", {{"time", 1.5}}},
        {"report", json::parse(R"({"prefs": ["Mode_2_Unlocked"],
            "objects": ["#modeLevels1", "#modeLock1"],
            "fields": ["#parkingButton1:Button.interactable",
                       "#parkingButton2:Button.interactable", "#modeHeader:Text.text"]})")}};
    WriteFile(dir / "menu.json", scenario.dump());
    const json report = RunScenarioFile(dir / "menu.json");
    EXPECT_EQ(report["prefs"]["Mode_2_Unlocked"], 1);
    EXPECT_TRUE(report["objects"]["#modeLevels1"]["active"]);
    EXPECT_FALSE(report["objects"]["#modeLock1"]["active"]);
    EXPECT_EQ(report["fields"]["#modeHeader:Text.text"], "HardParking");
    EXPECT_EQ(report["fields"]["#parkingButton1:Button.interactable"], true);
    EXPECT_EQ(report["fields"]["#parkingButton2:Button.interactable"], false);
}

// A parking level has no train to go back to: the car HUD's TRAIN button (and its key) are gone.
TEST(ParkingScenarioTest, TheCarHudOffersNoWayBackToATrain) {
    TempDir dir;
    WriteFile(dir / "parking.json", R"({"format": "trackside-scenario/1", "scene": 1,
        "prefs": {"SelectedLevel": )" + std::to_string(FirstParkingLevel()) +
                                        R"(, "SelectedVehicle": 0},
        "until": {"time": 3}, "report": {"objects": ["#carBackToTrain"]}})");
    EXPECT_FALSE(RunScenarioFile(dir / "parking.json")["objects"]["#carBackToTrain"]["active"]);
}

}  // namespace
}  // namespace trackside::test
