// Keyboard focus: the Tab order over canvases and rows, what is skipped, Enter, and the arrows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace trackside::test {
namespace {

using ::testing::ElementsAre;

std::string Control(const char* id, const char* type, int x, int y, const char* extra = "") {
    return std::string(R"({ "id": ")") + id + R"(", "name": ")" + id + R"(", )" + extra +
           R"( "components": [ { "type": "RectTransform", "fields": { "anchoredPosition": [)" +
           std::to_string(x) + ", " + std::to_string(y) +
           R"(], "sizeDelta": [120, 60] } }, { "type": "Image" }, { "type": ")" + type +
           R"(" } ] })";
}

// 1280x720, one pixel per unit, origin of the positions at the screen centre. The HUD holds a
// row whose centres differ by a few units (still one row), a second row, a toggle, and three
// controls that must be skipped: not interactable, inactive, and under the dialog's blocker.
// The dialog canvas lies on top with its blocker over the right part of the screen.
std::string Scene() {
    return "[ { \"name\": \"Hud\", \"components\": [ { \"type\": \"Canvas\" } ], \"children\": [" +
           Control("right", "Button", 100, 205) + "," + Control("left", "Button", -100, 200) + "," +
           Control("below", "Button", -100, 0) + "," + Control("toggle", "Toggle", 100, 0) + "," +
           Control("off", "Button", 0, -200) + "," +
           Control("hidden", "Button", -300, -200, R"("active": false,)") + "," +
           Control("covered", "Button", 500, -200) +
           "] }, { \"name\": \"Dialog\", \"components\": [ { \"type\": \"Canvas\", \"fields\": "
           "{ \"sortingOrder\": 1 } } ], \"children\": ["
           R"({ "name": "Blocker", "components": [ { "type": "RectTransform", "fields": { "anchoredPosition": [500, -200], "sizeDelta": [260, 300] } }, { "type": "Image" } ] },)" +
           Control("ok", "Button", 500, -250) + "] } ]";
}

class FocusNavigationTest : public UiFixture {
  protected:
    void SetUp() override {
        Load(Scene());
        Get<engine::Button>("off").interactable = false;
        world.Frame(kFrame);
    }
    engine::EventSystem& events() { return world.Service<engine::EventSystem>(); }
    void Press(const char* key) {
        world.input().SetKey(key, true);
        world.Frame(kFrame);
        world.input().SetKey(key, false);
        world.Frame(kFrame);
    }
    std::string Focused() {
        engine::Selectable* s = events().focused();
        return s ? s->GetName() : "(none)";
    }
    std::vector<std::string> TabWalk(int presses, bool shift = false) {
        world.input().SetKey("Left Shift", shift);
        std::vector<std::string> seen;
        for (int i = 0; i < presses; ++i) {
            Press("Tab");
            seen.push_back(Focused());
        }
        world.input().SetKey("Left Shift", false);
        return seen;
    }
};

TEST_F(FocusNavigationTest,
       TabWalksTheTopCanvasFirstThenReadingOrderSkippingWhatAPointerCannotReach) {
    EXPECT_THAT(TabWalk(6), ElementsAre("ok", "left", "right", "below", "toggle", "ok"));
    EXPECT_THAT(TabWalk(3, true), ElementsAre("toggle", "below", "right"));

    Get<engine::Button>("ok").keyboardFocus = false;  // taps only, like a banner advert
    events().SetFocus(nullptr);
    EXPECT_THAT(TabWalk(5), ElementsAre("left", "right", "below", "toggle", "left"));
}

TEST_F(FocusNavigationTest, TheFocusedControlShowsHighlightedAndAPointerPressTakesTheFocus) {
    Press("Tab");
    auto& ok = Get<engine::Button>("ok");
    EXPECT_EQ(ok.currentSelectionState(), engine::SelectionState::Highlighted);
    Tap({540, 560});  // the "left" button
    EXPECT_EQ(events().focused(), nullptr);
    EXPECT_EQ(ok.currentSelectionState(), engine::SelectionState::Normal);
}

TEST_F(FocusNavigationTest, EnterClicksTheFocusedButtonAndFlipsTheFocusedToggleKeepingTheFocus) {
    int clicks = 0;
    Get<engine::Button>("ok").onClick.AddListener([&] { ++clicks; });
    Press("Return");  // nothing focused: nothing happens
    Press("Tab");
    Press("Return");
    Press("Keypad Enter");
    EXPECT_EQ(clicks, 2);
    events().SetFocus(&Get<engine::Toggle>("toggle"));
    Press("Return");
    EXPECT_TRUE(Get<engine::Toggle>("toggle").isOn());
    EXPECT_EQ(Focused(), "toggle");
}

TEST_F(FocusNavigationTest, ArrowsMoveToTheNearestControlInTheirDirectionOnlyWhenTheSceneAllowsIt) {
    events().SetFocus(&Get<engine::Button>("left"));
    Press("Down");
    EXPECT_EQ(Focused(), "left");  // off by default: the arrows belong to the game
    events().arrowNavigation = true;
    struct Step {
        const char* key;
        const char* to;
    };
    // Straight lines win over nearer controls off to the side; "right" lies a few units above
    // "left" but is no way up from it; the dialog's "ok" is reached down and to the right.
    for (const Step& s :
         {Step{"Right", "right"}, Step{"Down", "toggle"}, Step{"Left", "below"}, Step{"Up", "left"},
          Step{"Up", "left"}, Step{"Right", "right"}, Step{"Down", "toggle"}, Step{"Down", "ok"}}) {
        Press(s.key);
        EXPECT_EQ(Focused(), s.to) << s.key;
    }
}

TEST_F(FocusNavigationTest, AFocusedControlThatGoesAwayIsLeftAndTabStartsAgainAtTheTop) {
    events().SetFocus(&Get<engine::Button>("below"));
    Obj("below").SetActive(false);
    Press("Tab");
    EXPECT_EQ(Focused(), "ok");
}

}  // namespace
}  // namespace trackside::test
