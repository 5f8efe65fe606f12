// The station manager mode in the menu scene, through `trackside scenario`: its mode button opens
// with career progress, its level buttons with its own keys, and a level button goes straight
// into the game scene in station manager mode.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "game/flow/LevelButton.h"
#include "tests/support/GameTestSupport.h"

namespace trackside::test {
namespace {

using nlohmann::json;

json RunMenu(const json& prefs, const json& steps, const json& report) {
    TempDir dir;
    const json scenario = {
        {"format", "trackside-scenario/1"}, {"scene", 0},      {"prefs", prefs}, {"steps", steps},
        {"until", {{"time", 1.5}}},         {"report", report}};
    WriteFile(dir / "menu.json", scenario.dump());
    return RunScenarioFile(dir / "menu.json");
}

json Click(double at, const std::string& id) {
    return {{"at", at}, {"click", "#" + id}};
}

const json kButtons = {{"fields",
                        {"#modeButton3:Button.interactable", "#smLevelButton0:Button.interactable",
                         "#smLevelButton1:Button.interactable", "#modeHeader:Text.text"}},
                       {"prefs", {"SelectedSMLevel", "StationManagerMode", "Mode_6_Unlocked"}}};

std::string Unlocked(int level) {
    return "Level_" + std::to_string(level) + "_Unlocked";
}

// The mode's threshold is a career level index: the mode opens once that level is unlocked.
TEST(StationManagerMenuTest, TheModeOpensAtItsCareerThresholdWithItsFirstLevelOpen) {
    const int threshold = AuthoredIntValue("StationManagerThreshold");
    ASSERT_GT(threshold, 1);
    const json fresh = RunMenu({{"FirstTime", 1}, {"Vehicle 0", 1}, {Unlocked(threshold - 1), 1}},
                               json::array({Click(0.2, "playButton")}), kButtons);
    EXPECT_FALSE(fresh["fields"]["#modeButton3:Button.interactable"]);
    EXPECT_TRUE(fresh["prefs"]["Mode_6_Unlocked"].is_null());

    const json opened = RunMenu({{"FirstTime", 1},
                                 {"Vehicle 0", 1},
                                 {Unlocked(threshold), 1},
                                 {"Level_0_Completed", 1},
                                 {"Level_1_Completed", 1},
                                 {"Level_SM_0_Completed", 1}},
                                {Click(0.2, "playButton"), Click(0.5, "modeButton3")}, kButtons);
    EXPECT_EQ(opened["fields"], json::parse(R"({"#modeButton3:Button.interactable": true,
        "#smLevelButton0:Button.interactable": true, "#smLevelButton1:Button.interactable": false,
        "#modeHeader:Text.text": "StationManager"})"));
    EXPECT_EQ(opened["prefs"]["Mode_6_Unlocked"], 1);
}

// The ticks read the station manager's completion keys, never the career's of the number.
TEST(StationManagerMenuTest, ALevelButtonsTickComesFromTheStationManagersOwnKey) {
    InstalledPrefs prefs;
    prefs.store().SetInt("Level_SM_0_Completed", 1);
    prefs.store().SetInt("Level_1_Completed", 1);
    engine::World world;
    world.LoadSceneNow(SourceDir() / "content/scenes/menu.json");
    for (const int level : {0, 1}) {
        const std::string n = std::to_string(level);
        world.FindById("smLevelButton" + n)->GetComponent<LevelButton>()->UpdateLocks();
        EXPECT_EQ(world.FindById("smLevelTick" + n)->GetComponent<engine::Image>()->enabled(),
                  level == 0)
            << level;
    }
}

TEST(StationManagerMenuTest, ALevelButtonGoesStraightIntoTheGameSceneInStationManagerMode) {
    const json report =
        RunMenu({{"FirstTime", 1},
                 {"Vehicle 0", 1},
                 {Unlocked(AuthoredIntValue("StationManagerThreshold")), 1},
                 {"Level_SM_1_Unlocked", 1}},
                {Click(0.2, "playButton"), Click(0.5, "modeButton3"), Click(0.8, "smLevelButton1")},
                kButtons);
    EXPECT_EQ(report["prefs"]["SelectedSMLevel"], 1);
    EXPECT_EQ(report["prefs"]["StationManagerMode"], 1);
    ASSERT_GE(report["scenes"].size(), 2u);
    EXPECT_EQ(report["scenes"][1]["index"], 1);
    // Only the station manager content started up in the game scene: no career start event.
    json ids = json::array();
    for (const auto& event : report["analytics"]) ids.push_back(event["id"]);
    EXPECT_EQ(ids, json::parse(R"(["Menu_S", "S_SML_1"])"));
}

}  // namespace
}  // namespace trackside::test
