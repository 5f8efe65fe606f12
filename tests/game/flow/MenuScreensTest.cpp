// The menu scene's screens as the player finds them: level buttons after clears, browsing the
// garage round its ends, the remote price rule, and lock texts redone when remote thresholds
// arrive. The ways out of the scene are shown by the scenario runs beside this file.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/vec2.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameEvent.h"
#include "game/core/ValueAsset.h"
#include "game/flow/MainMenuScript.h"
#include "game/flow/VehicleDatabase.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/SceneLookup.h"
#include "vcam/FreeLookCamera.h"

namespace trackside::test {
namespace {

class MenuScreensTest : public ::testing::Test {
  protected:
    void Load() {
        world.LoadSceneNow(SourceDir() / "content/scenes/menu.json");
        world.Frame(kFrame);
        menu = world.FindById("menu")->GetComponent<MainMenuScript>();
    }
    void Click(const char* id) {
        ASSERT_TRUE(world.Service<engine::EventSystem>().Click(*world.FindById(id))) << id;
        world.Frame(kFrame);
    }
    template <class T>
    T& Get(const std::string& id) {
        return ComponentById<T>(world, id);
    }
    static constexpr double kFrame = 1.0 / 60.0;
    InstalledPrefs prefs;
    engine::World world;
    MainMenuScript* menu = nullptr;
};

TEST_F(MenuScreensTest, LevelButtonsShowLockedOpenAndCompletedAsTheClearsSay) {
    enum Face { Locked, Open, Completed };
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> keys;
        Face faces[3];
    };
    const Case cases[] = {
        {"fresh install", {}, {Open, Locked, Locked}},
        {"level 0 cleared",
         {{"Level_1_Unlocked", 1}, {"Level_0_Completed", 1}},
         {Completed, Open, Locked}},
        {"levels 0 and 1 cleared",
         {{"Level_1_Unlocked", 1},
          {"Level_0_Completed", 1},
          {"Level_2_Unlocked", 1},
          {"Level_1_Completed", 1}},
         {Completed, Completed, Open}},
        // Only 1 reads as true.
        {"a key holding 2", {{"Level_1_Unlocked", 2}}, {Open, Locked, Locked}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InstalledPrefs fresh;
        for (const auto& [key, value] : c.keys) engine::Prefs::SetInt(key, value);
        engine::World levels;
        levels.LoadSceneNow(SourceDir() / "content/scenes/menu.json");
        levels.Frame(kFrame);
        levels.FindById("menu")->GetComponent<MainMenuScript>()->playScreenOptions(4);
        levels.Frame(kFrame);
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i);
            const bool open = c.faces[i] != Locked;
            EXPECT_EQ(
                levels.FindById("levelButton" + n)->GetComponent<engine::Button>()->interactable,
                open)
                << i;
            EXPECT_EQ(levels.FindById("levelLock" + n)->GetComponent<engine::Image>()->enabled(),
                      !open)
                << i;
            EXPECT_EQ(levels.FindById("levelTick" + n)->GetComponent<engine::Image>()->enabled(),
                      c.faces[i] == Completed)
                << i;
        }
    }
}

TEST_F(MenuScreensTest, TheGarageBrowsesRoundBothEndsAndTheLabelsFollowTheCameraTarget) {
    engine::Prefs::SetInt("FirstTime", 1);
    engine::Prefs::SetInt("Vehicle 0", 1);
    Load();
    menu->playScreenOptions(4);
    menu->levelScreenOption(0);
    auto& garage = Get<VehicleDatabase>("garageDatabase");
    auto& name = Get<engine::Text>("vehicleName");
    EXPECT_EQ(name.text, "Starter");
    Click("previousVehicle");
    EXPECT_EQ(garage.counter, 3);
    EXPECT_EQ(name.text, "Mountain");
    EXPECT_EQ(Get<engine::Text>("vehiclePrice").text, "Price : 12000");
    Click("nextVehicle");
    EXPECT_EQ(garage.counter, 0);
    Click("nextVehicle");
    EXPECT_EQ(name.text, "Express");
    // Back to the level screen and in again: the garage shows the train browsed last.
    menu->carSelectionOptions(0);
    menu->levelScreenOption(0);
    EXPECT_EQ(name.text, "Express");
    EXPECT_EQ(garage.virtCam->follow.Get(), &world.FindById("vehicle1")->transform());
}

TEST_F(MenuScreensTest, TheRemotePriceMultipleAppliesOnlyAboveZeroAndRoundsDown) {
    struct Case {
        const char* name;
        bool set;
        float multiple;
        int price;
    };
    for (const Case& c :
         {Case{"absent", false, 0.0f, 999}, Case{"zero", true, 0.0f, 999},
          Case{"negative", true, -2.0f, 999}, Case{"one and a half", true, 1.5f, 1498},
          Case{"a half", true, 0.5f, 499}}) {
        InstalledPrefs fresh;
        if (c.set) engine::Prefs::SetFloat("PriceMultiple", c.multiple);
        EXPECT_EQ(MainMenuScript::GetUpdatedVehiclePrice(999), c.price) << c.name;
    }
}

// A lock text counts the levels to complete in the mode that holds the level before the
// unlocking one, and names that mode: a threshold at the second mode's first level asks for the
// career's levels, one inside the second mode for the second's. Each raise redoes them.
TEST_F(MenuScreensTest, LockTextsAreRedoneWhenTheThresholdsChannelIsRaised) {
    Load();
    menu->playScreenOptions(4);
    world.Frame(kFrame);
    auto& third = Get<engine::Text>("modeLockText2");
    EXPECT_EQ(third.text, "Complete Level 7 of Mode HardParking to Unlock");
    // The station manager's button comes after the third, but its threshold is a career level.
    EXPECT_EQ(Get<engine::Text>("modeLockText3").text,
              "Complete Level " + std::to_string(AuthoredIntValue("StationManagerThreshold")) +
                  " of Mode Career to Unlock");
    auto* threshold = world.Assets().Find<IntValue>("Mode3Threshold");
    auto* raised = world.Assets().Find<GameEvent>("OnRemoteConfigDownload");
    ASSERT_TRUE(threshold && raised);
    threshold->value = 18;
    raised->Raise();
    EXPECT_EQ(third.text, "Complete Level 18 of Mode Career to Unlock");
    threshold->value = 22;
    raised->Raise();
    EXPECT_EQ(third.text, "Complete Level 4 of Mode HardParking to Unlock");
    // The first mode stays open whatever is stored.
    EXPECT_TRUE(Get<engine::Button>("modeButton0").interactable);
    EXPECT_FALSE(Get<engine::Button>("modeButton1").interactable);
}

// The chosen level's button and the last open mode's button breathe between 0.75 and full size.
// Open and locked level buttons are drawn the same size; the chosen level and the last open
// mode pulse above their size, never below it, so the chosen level never looks the lesser one.
TEST_F(MenuScreensTest, LevelButtonsAreOneSizeAndTheChosenOnesPulseAboveIt) {
    engine::Prefs::SetInt("SelectedLevel", 1);
    engine::Prefs::SetInt("Level_0_Completed", 1);
    engine::Prefs::SetInt("Level_1_Unlocked", 1);
    Load();
    menu->playScreenOptions(4);
    world.Frame(kFrame);
    auto size = [&](const std::string& id) {
        return Get<engine::RectTransform>(id).ScreenBounds().size();
    };
    const glm::vec2 locked = size("levelButton2");
    EXPECT_FALSE(Get<engine::Button>("levelButton2").interactable);
    EXPECT_EQ(size("levelButton3"), locked);
    float smallest = 10.0f, largest = 0.0f, modeLargest = 0.0f;
    for (int i = 0; i < 150; ++i) {
        world.Frame(kFrame);
        EXPECT_EQ(size("levelButton0"), locked);  // open, not the chosen one
        const float chosen = size("levelButton1").x / locked.x;
        smallest = std::min(smallest, chosen);
        largest = std::max(largest, chosen);
        modeLargest =
            std::max(modeLargest, world.FindById("modeButton0")->transform().localScale().x);
    }
    EXPECT_GE(smallest, 0.999f);
    EXPECT_NEAR(largest, 1.08f, 0.01f);
    EXPECT_NEAR(modeLargest, 1.08f, 0.01f);
    EXPECT_EQ(world.FindById("modeButton1")->transform().localScale().x, 1.0f);
}

// Escape on the play screen asks before the game ends: Yes ends it; No, or Escape again,
// keeps the menu. With the keyboard's focus the question takes it, so Enter answers it and
// never presses the button beneath.
TEST_F(MenuScreensTest, EscapeOnThePlayScreenAsksBeforeTheGameEnds) {
    struct Case {
        const char* name;
        const char* answer;  // a button to click, or a key
        bool isKey;
        bool quits;
    };
    const Case cases[] = {
        {"Yes", "quitYes", false, true},
        {"No", "quitNo", false, false},
        {"Escape again", "Escape", true, false},
        {"Enter with the keyboard's focus", "Return", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InstalledPrefs fresh;
        engine::World w;
        w.LoadSceneNow(SourceDir() / "content/scenes/menu.json");
        w.Frame(kFrame);
        auto press = [&w](const char* key) {
            w.input().SetKey(key, true);
            w.Frame(kFrame);
            w.input().SetKey(key, false);
            w.Frame(kFrame);
        };
        auto shown = [&w](const char* id) { return w.FindById(id)->activeInHierarchy(); };
        if (std::string(c.answer) == "Return") press("Tab");  // the focus on PLAY
        press("Escape");
        EXPECT_TRUE(shown("quitDialog"));
        EXPECT_FALSE(w.application().QuitRequested());
        if (c.isKey) {
            press(c.answer);
        } else {
            ASSERT_TRUE(w.Service<engine::EventSystem>().Click(*w.FindById(c.answer)));
            w.Frame(kFrame);
        }
        EXPECT_EQ(w.application().QuitRequested(), c.quits);
        EXPECT_EQ(shown("quitDialog"), c.quits);
        EXPECT_TRUE(shown("playScreen"));
        EXPECT_EQ(w.FindById("menu")->GetComponent<MainMenuScript>()->currentState,
                  MainMenuScript::MainMenuState::PlayScreen);
    }
}

// The menu's entries for other modes' scenes, as scene callbacks call them: without those scenes
// in the build each says so once and the menu stays; the portrait levels open the garage up to
// the unlocked one; rating opens the game's store page through the checked link.
TEST_F(MenuScreensTest, OtherModesEntriesSayTheirSceneIsMissingAndTheMenuStays) {
    world.settings().Set("menu.rateUsPage", "https://store.example/app/trackside");
    Load();
    world.SetBuildList({"menu.json", "game.json", "tutorial.json"});
    engine::LogCapture log;
    const auto call = [&](const char* method, engine::Value arg = {}) {
        const auto* info = menu->GetType().FindMethod(method);
        ASSERT_NE(info, nullptr) << method;
        info->invoke(*menu, arg);
        world.Frame(kFrame);
    };
    const std::pair<const char*, const char*> entries[] = {
        {"CustomiseVehicle", "This game has no vehicle customisation scene (scene 4)"},
        {"LoadPortraitMode", "This game has no portrait mode scene (scene 5)"},
        {"LoadZigZagMode", "This game has no zigzag mode scene (scene 6)"},
        {"LoadPoliceChaseMode", "This game has no police chase mode scene (scene 7)"},
        {"LoadUnlockParkingMode", "This game has no parking mode scene (scene 8)"}};
    for (const auto& [method, line] : entries) {
        call(method);
        EXPECT_EQ(log.Count(line), 1) << method;
        EXPECT_EQ(menu->currentState, MainMenuScript::MainMenuState::PlayScreen) << method;
        EXPECT_FALSE(world.IsLoadPending()) << method;
    }
    EXPECT_FALSE(engine::Prefs::HasKey("SelectedVehicle")) << "no scene takes the vehicle";

    engine::Prefs::SetInt("PortraitLevelsUnlocked", 2);
    call("SelectPortraitModeLevel", engine::Value(3));
    EXPECT_FALSE(engine::Prefs::HasKey("CurrentPortraitLevel")) << "level 3 is still locked";
    EXPECT_EQ(menu->currentState, MainMenuScript::MainMenuState::PlayScreen);
    call("SelectPortraitModeLevel", engine::Value(2));
    EXPECT_EQ(engine::Prefs::GetInt("CurrentPortraitLevel"), 2);
    EXPECT_EQ(menu->currentState, MainMenuScript::MainMenuState::VehicleSelectionScreen);
    EXPECT_TRUE(world.FindById("garage")->activeSelf());

    call("RateUs");
    EXPECT_EQ(log.Count("Opening https://store.example/app/trackside"), 1);
}

}  // namespace
}  // namespace trackside::test
