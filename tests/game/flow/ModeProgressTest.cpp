// The menu's level screen over saved progress: mode keys by mode type (a save keyed by button
// position converted once), and the level the player would play next shown and chosen when
// the level screen opens from the play screen.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Prefs.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flow/LevelButton.h"
#include "game/flow/MainMenuScript.h"
#include "game/flow/ModeSelection.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/SceneLookup.h"

namespace trackside::test {
namespace {

using Prefs = std::vector<std::pair<std::string, int>>;
constexpr double kFrame = 1.0 / 60.0;

// The menu with the level screen opened from the play screen, half a pulse later.
struct OpenedLevelScreen {
    explicit OpenedLevelScreen(const Prefs& keys) {
        for (const auto& [key, value] : keys) engine::Prefs::SetInt(key, value);
        world.LoadSceneNow(SourceDir() / "content/scenes/menu.json");
        world.Frame(kFrame);
        menu = world.FindById("menu")->GetComponent<MainMenuScript>();
        menu->playScreenOptions(4);
        for (int i = 0; i < 30; ++i) world.Frame(kFrame);
    }
    bool Interactable(const std::string& id) {
        return ComponentById<engine::Button>(world, id).interactable;
    }
    float Scale(const std::string& id) { return world.FindById(id)->transform().localScale().x; }
    InstalledPrefs prefs;
    engine::World world;
    MainMenuScript* menu = nullptr;
};

// Buttons: 0 Career (type 1), 1 HardParking (2), 2 InfiniteDrive (3), 3 StationManager (6).
TEST(ModeProgressTest, ModeKeysAreByTypeAndASaveKeyedByPositionKeepsItsModes) {
    struct Case {
        const char* name;
        Prefs stored;
        bool open[4];
        Prefs after;  // -1: absent
    };
    const Case cases[] = {
        {"fresh install",
         {},
         {true, false, false, false},
         {{"Mode_0_Unlocked", -1},
          {"Mode_1_Unlocked", 1},
          {"Level_0_Unlocked", 1},
          {"ModeKeysByType", 1}}},
        {"by position: the career and the parking mode",
         {{"Mode_0_Unlocked", 1}, {"Mode_1_Unlocked", 1}},
         {true, true, false, false},
         {{"Mode_0_Unlocked", 0},
          {"Mode_1_Unlocked", 1},
          {"Mode_2_Unlocked", 1},
          {"Mode_3_Unlocked", -1}}},
        // Mode_3 meant the station manager's button; by type it is the endless drive.
        {"by position: the career and the station manager",
         {{"Mode_0_Unlocked", 1}, {"Mode_3_Unlocked", 1}},
         {true, false, false, true},
         {{"Mode_0_Unlocked", 0},
          {"Mode_1_Unlocked", 1},
          {"Mode_3_Unlocked", 0},
          {"Mode_6_Unlocked", 1},
          {"Level_SM_0_Unlocked", 1},
          {"Level_2_Unlocked", -1}}},
        {"already by type: converted no more",
         {{"ModeKeysByType", 1}, {"Mode_1_Unlocked", 1}, {"Mode_3_Unlocked", 1}},
         {true, false, true, false},
         {{"Mode_1_Unlocked", 1}, {"Mode_3_Unlocked", 1}, {"Mode_6_Unlocked", -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenedLevelScreen screen(c.stored);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(screen.Interactable("modeButton" + std::to_string(i)), c.open[i]) << i;
        for (const auto& [key, value] : c.after) {
            if (value < 0)
                EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;
            else
                EXPECT_EQ(engine::Prefs::GetInt(key, -1), value) << key;
        }
    }
}

// The mode last played ("SelectedLevel", or the yard of "SelectedSMLevel" in station manager
// mode) shows with its first open level not yet cleared chosen; after an interrupted session its
// level, even one cleared before; a mode that is not open gives way to the career.
TEST(ModeProgressTest, ThePlayScreensPlayGoesOnWhereThePlayerLeft) {
    struct Case {
        const char* name;
        Prefs stored;
        const char* header;
        const char* chosen;  // the button that pulses
        int selectedLevel;   // the level the garage would start
    };
    const Prefs kFiveCleared = {{"Level_0_Completed", 1}, {"Level_1_Unlocked", 1},
                                {"Level_1_Completed", 1}, {"Level_2_Unlocked", 1},
                                {"Level_2_Completed", 1}, {"Level_3_Unlocked", 1},
                                {"Level_3_Completed", 1}, {"Level_4_Unlocked", 1},
                                {"Level_4_Completed", 1}, {"Level_5_Unlocked", 1}};
    auto with = [](Prefs keys, const Prefs& more) {
        keys.insert(keys.end(), more.begin(), more.end());
        return keys;
    };
    const Case cases[] = {
        {"fresh install", {}, "Career", "levelButton0", 0},
        {"five cleared", with(kFiveCleared, {{"SelectedLevel", 4}}), "Career", "levelButton5", 5},
        {"level 2 replayed and interrupted",
         with(kFiveCleared, {{"SelectedLevel", 2}, {"LevelInProgress", 1}}), "Career",
         "levelButton2", 2},
        {"level 2 replayed and cleared",
         with(kFiveCleared, {{"SelectedLevel", 2}, {"LevelInProgress", 0}}), "Career",
         "levelButton5", 5},
        {"parking played",
         {{"Level_8_Unlocked", 1},
          {"Level_18_Completed", 1},
          {"Level_19_Unlocked", 1},
          {"SelectedLevel", 18}},
         "HardParking",
         "parkingButton2",
         19},
        {"parking played, its mode not open", {{"SelectedLevel", 19}}, "Career", "levelButton0", 0},
        {"a yard played",
         {{"Level_12_Unlocked", 1},
          {"StationManagerMode", 1},
          {"SelectedSMLevel", 0},
          {"Level_SM_0_Completed", 1},
          {"Level_SM_1_Unlocked", 1},
          {"SelectedLevel", 11}},
         "StationManager",
         "smLevelButton1",
         11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenedLevelScreen screen(c.stored);
        EXPECT_EQ(ComponentById<engine::Text>(screen.world, "modeHeader").text, c.header);
        EXPECT_GT(screen.Scale(c.chosen), 1.01f);
        EXPECT_EQ(screen.menu->selectedLevel, c.selectedLevel);
    }
}

// A level chosen in the menu and left again: PLAY once more goes on in that level's mode, and
// the pulse moves from the level chosen before to the one chosen now.
TEST(ModeProgressTest, PlayAgainInTheSameVisitMovesThePulse) {
    Prefs cleared = {{"Level_8_Unlocked", 1}};
    for (int level = 0; level < 8; ++level)
        cleared.push_back({"Level_" + std::to_string(level) + "_Completed", 1});
    OpenedLevelScreen screen(cleared);
    EXPECT_GT(screen.Scale("levelButton8"), 1.01f);
    screen.menu->playScreenOptions(4);  // nothing changed: the same level stays chosen
    screen.world.Frame(kFrame);
    EXPECT_GT(screen.Scale("levelButton8"), 1.01f);

    ComponentById<ModeSelection>(screen.world, "levelScreen").ModeButtonClick(1);
    ComponentById<LevelButton>(screen.world, "parkingButton1").LevelClicked();
    screen.menu->carSelectionOptions(0);  // back from the garage
    screen.menu->levelScreenOption(1);    // back to the play screen
    screen.menu->playScreenOptions(4);
    for (int i = 0; i < 30; ++i) screen.world.Frame(kFrame);
    EXPECT_EQ(ComponentById<engine::Text>(screen.world, "modeHeader").text, "HardParking");
    EXPECT_EQ(screen.menu->selectedLevel, 18);
    EXPECT_GT(screen.Scale("parkingButton1"), 1.01f);
    EXPECT_EQ(screen.Scale("levelButton8"), 1.0f);
}

}  // namespace
}  // namespace trackside::test
