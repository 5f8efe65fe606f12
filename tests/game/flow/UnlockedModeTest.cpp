// The game scene's mode-unlock dialog at a level clear, and the store links of the menu.
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameEvent.h"
#include "game/flow/CrossPromoButton.h"
#include "game/flow/ExternalLink.h"
#include "game/flow/UnlockedMode.h"
#include "tests/support/GameTestSupport.h"

namespace trackside::test {
namespace {

// The dialog's Canvas starts disabled, so finding it enabled after a raise shows that UnlockedMode
// opened it. For the first two modes levelIndex equals the threshold asset's value, but for
// StationManager it is yard 0 while the threshold is career level 12, so the two numbers can't be
// swapped. The enabled Hud canvas gives the focus test a second button outside the dialog.
const char* kDialog = R"({"format": "trackside-scene/1", "assets": ["assets.json"], "objects": [
  {"id": "session", "name": "Session", "components": [{"type": "GameControllerScript"}]},
  {"id": "dialog", "name": "UnlockDialog", "components": [
    {"type": "Canvas", "enabled": false},
    {"type": "UnlockedMode", "fields": {"event": "@OnLevelClear", "gameController": "#session:GameControllerScript",
      "modeUnlockText": "#text:Text", "modeImage": "#image:Image", "allModesUnlocking": [
        {"modeType": "HardParking", "modeSprite": "Ring", "levelIndex": 10, "modeUnlockIntValues": "@HardStart"},
        {"modeType": "InfiniteDrive", "modeSprite": "Circle", "levelIndex": 20, "modeUnlockIntValues": "@EndlessStart"},
        {"modeType": "StationManager", "modeSprite": "Triangle", "levelIndex": 0, "modeUnlockIntValues": "@YardsStart"}]}}],
   "children": [
    {"id": "text", "name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"id": "image", "name": "Image", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"id": "continue", "name": "Continue", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]},
  {"id": "hud", "name": "Hud", "components": [{"type": "Canvas"}], "children": [
    {"id": "next", "name": "Next", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]}]})";

// The names must match the "@" references in kDialog. A threshold is the index of the level that
// opens next, so the clear that meets it is one lower: 9 for 10, 19 for 20 and 11 for 12.
const char* kAssets = R"({"format": "trackside-assets/1", "assets": [
  {"type": "GameEvent", "name": "OnLevelClear"},
  {"type": "IntValue", "name": "HardStart", "fields": {"value": 10}},
  {"type": "IntValue", "name": "EndlessStart", "fields": {"value": 20}},
  {"type": "IntValue", "name": "YardsStart", "fields": {"value": 12}}]})";

// A valid target for the dialog's scene change; it needs no objects, because only the index of the
// loaded scene is checked.
const char* kEmptyScene = R"({"format": "trackside-scene/1", "objects": []})";

// Mode keys are by mode type (HardParking 2, InfiniteDrive 3, StationManager 6); a yard's
// number has its own keys and its own way into the game scene. A mode already open is not
// announced again.
TEST(UnlockedModeTest, AClearThatOpensAModeOffersItAndTheDialogGoesToItsFirstLevel) {
    struct Case {
        int cleared;
        const char* alreadyOpen;  // a mode key stored before the clear, or ""
        bool shown;
        const char* mode;
        const char* sprite;
        const char* modeKey;
        const char* levelKey;
        int scene;          // loaded by the dialog's button
        int selectedAfter;  // "SelectedLevel" after it
        int yardAfter;      // "SelectedSMLevel" after it, -1: absent
    };
    // Clearing level 9 meets threshold 10, so SelectedLevel moves on to 10 in scene 1. The endless
    // drive goes to scene 2 and leaves SelectedLevel at 19, and the yard leaves it at 11 and
    // stores yard 0 instead. The last two rows show no dialog, one because the mode's key is
    // already stored and one because 4 + 1 meets no threshold; their last three numbers are not
    // checked.
    for (const Case& c :
         {Case{9, "", true, "HardParking", "Ring", "Mode_2_Unlocked", "Level_10_Unlocked", 1, 10,
               -1},
          Case{19, "", true, "InfiniteDrive", "Circle", "Mode_3_Unlocked", "Level_20_Unlocked", 2,
               19, -1},
          Case{11, "", true, "StationManager", "Triangle", "Mode_6_Unlocked", "Level_SM_0_Unlocked",
               1, 11, 0},
          Case{9, "Mode_2_Unlocked", false, "", "", "Mode_2_Unlocked", "Level_10_Unlocked", 0, 9,
               -1},
          Case{4, "", false, "", "", "Mode_2_Unlocked", "Level_10_Unlocked", 0, 4, -1}}) {
        SCOPED_TRACE(c.cleared);
        // A store per case keeps a mode key written by one row from silencing the dialog in the
        // next. Being declared before the world, it is also destroyed after it.
        InstalledPrefs prefs;
        TempDir dir;
        WriteFile(dir / "assets.json", kAssets);
        WriteFile(dir / "game.json", kDialog);
        WriteFile(dir / "other.json", kEmptyScene);
        engine::World world;
        // All three entries name the same file, so the target can be told only by its build index.
        // The dialog's own scene is loaded as index 0, which differs from both expected targets, 1
        // and 2.
        world.SetBuildList({dir / "other.json", dir / "other.json", dir / "other.json"});
        world.LoadSceneNow(dir / "game.json", 0);
        // This key is the only way the test tells the dialog which level was cleared, so it has to
        // be stored before the event is raised.
        engine::Prefs::SetInt("SelectedLevel", c.cleared);
        if (*c.alreadyOpen) engine::Prefs::SetInt(c.alreadyOpen, 1);
        world.Frame(1.0 / 60.0);
        world.Assets().Find<GameEvent>("OnLevelClear")->Raise();

        auto* dialog = world.FindById("dialog");
        EXPECT_EQ(dialog->GetComponent<engine::Canvas>()->enabled(), c.shown);
        // The condition groups as (shown or already open) ? 1 : 0. A mode that was open before
        // keeps its 1, while the level key below stays 0, because a clear that announces nothing
        // unlocks no first level either.
        EXPECT_EQ(engine::Prefs::GetInt(c.modeKey), c.shown || *c.alreadyOpen ? 1 : 0);
        EXPECT_EQ(engine::Prefs::GetInt(c.levelKey), c.shown ? 1 : 0);
        if (!c.shown) continue;
        // A store with no mode key before keeps its keys by type from now on.
        EXPECT_EQ(engine::Prefs::GetInt("ModeKeysByType"), 1);
        // The whole text is compared, including the line break and the trailing space, so a change
        // of wording in UnlockedMode has to be repeated here.
        EXPECT_EQ(
            world.FindById("text")->GetComponent<engine::Text>()->text,
            std::string("You have Unlocked ") + c.mode +
                " Mode.\nDo you want to continue playing the current mode or try the new one? ");
        EXPECT_EQ(world.FindById("image")->GetComponent<engine::Image>()->sprite, c.sprite);
        // Called directly, as the Continue button in kDialog has no callback wired to it. The
        // scene change is checked after one more frame, and from then on the test reads the world
        // and the prefs but no longer the dialog pointer.
        dialog->GetComponent<UnlockedMode>()->GoToLevel();
        world.Frame(1.0 / 60.0);
        EXPECT_EQ(world.ActiveSceneIndex(), c.scene);
        EXPECT_EQ(engine::Prefs::GetInt("SelectedLevel"), c.selectedAfter);
        // The default of -1 tells an absent key from yard 0, which a default of 0 would hide.
        EXPECT_EQ(engine::Prefs::GetInt("SelectedSMLevel", -1), c.yardAfter);
        EXPECT_EQ(engine::Prefs::GetInt("StationManagerMode"), c.yardAfter >= 0 ? 1 : 0);
    }
}

// With the keyboard in use the dialog takes its focus, so that Enter never presses the
// level-clear dialog's button beneath it.
TEST(UnlockedModeTest, TheDialogTakesTheKeyboardsFocus) {
    InstalledPrefs prefs;
    TempDir dir;
    WriteFile(dir / "assets.json", kAssets);
    WriteFile(dir / "game.json", kDialog);
    engine::World world;
    world.LoadSceneNow(dir / "game.json", 0);
    // Level 9 meets the parking mode's threshold of 10, so the raise below does open the dialog.
    // No build list is set, since this test never leaves the scene.
    engine::Prefs::SetInt("SelectedLevel", 9);
    world.Frame(1.0 / 60.0);
    auto& events = world.Service<engine::EventSystem>();
    // Focus has to be on a button before the event, as that is what stands for a keyboard in use;
    // the assertion stops the test if the focus was not accepted.
    events.SetFocus(world.FindById("next")->GetComponent<engine::Button>());
    ASSERT_NE(events.focused(), nullptr);
    world.Assets().Find<GameEvent>("OnLevelClear")->Raise();
    // No frame runs between the raise and this check, so the focus must move while the event is
    // being handled, before another key press could reach Next.
    EXPECT_EQ(events.focused(), world.FindById("continue")->GetComponent<engine::Button>());
}

TEST(StoreLinkTest, OnlyAPlainHttpsAddressWithAPlainAppIdentifierIsOpened) {
    struct Case {
        const char* pattern;
        const char* bundle;
        bool opened;
        const char* logged;
    };
    for (const Case& c : {
             Case{"https://store.example/app/{0}", "com.example.yard", true,
                  "Opening https://store.example/app/com.example.yard"},
             Case{"http://store.example/app/{0}", "com.example.yard", false,
                  "not an https address"},
             Case{"https://store.example/app/{0}", "x; rm -rf ~", false,
                  "is not an app identifier"},
             Case{"https://store.example/app/{0}", "", false, "is not an app identifier"},
             Case{"https://store.example/a b", "com.example.yard", false, "not an https address"},
             Case{"javascript:alert(1)//https://", "com.example.yard", false,
                  "not an https address"},
             Case{"", "com.example.yard", false, "no store page to open"},
         }) {
        SCOPED_TRACE(c.pattern);
        engine::World world;
        // With an empty pattern the setting is left unset, which has a log line of its own, apart
        // from that of a malformed address.
        if (*c.pattern) world.settings().Set(CrossPromoButton::kStorePageSetting, c.pattern);
        auto& object = world.CreateObject("Promo");
        auto& button = object.AddComponent<CrossPromoButton>();
        button.bundleID = c.bundle;
        engine::LogCapture log;
        // The return value covers the direct call, and the click below takes the same setting and
        // identifier through the button. Both may log the same line, hence Contains rather than a
        // count of one.
        EXPECT_EQ(ExternalLink::Open(CrossPromoButton::kStorePageSetting, c.bundle), c.opened);
        button.HandleClick();
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    }
}

}  // namespace
}  // namespace trackside::test
