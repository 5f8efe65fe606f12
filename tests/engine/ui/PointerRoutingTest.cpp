#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/Reflect.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "tests/engine/ui/UiFixture.h"

namespace trackside::test {

// A button that also counts presses and releases, as the game's press-and-hold buttons do.
class PressProbe final : public engine::Button {
    TRACKSIDE_REFLECTED(PressProbe)
  public:
    void OnPointerDown(engine::PointerEventData& e) override {
        Button::OnPointerDown(e);
        ++downs;
    }
    void OnPointerUp(engine::PointerEventData& e) override {
        Button::OnPointerUp(e);
        ++ups;
    }
    int downs = 0;
    int ups = 0;
};

TRACKSIDE_TYPE(PressProbe, engine::Button) {}

namespace {

// 1280x720, one pixel per unit, canvas centre (640, 360).
//   back:  540..740 x 260..460 on the HUD canvas
//   front: 640..740 x 360..460, a later sibling over back, with a label child filling it
//   popup: 640..740 x 310..410 on an overlay canvas of higher order, listed first
const char* kScene = R"([
  { "id": "overlay", "name": "Overlay", "components": [ { "type": "Canvas", "fields": { "sortingOrder": 5 } } ],
    "children": [
      { "id": "popup", "name": "Popup", "components": [
          { "type": "RectTransform", "fields": { "anchoredPosition": [100, 0] } }, { "type": "Image" }, { "type": "Button" } ] } ] },
  { "id": "hud", "name": "Hud", "components": [ { "type": "Canvas" } ],
    "children": [
      { "id": "back", "name": "Back", "components": [
          { "type": "RectTransform", "fields": { "sizeDelta": [200, 200] } }, { "type": "Image" }, { "type": "Button" } ] },
      { "id": "front", "name": "Front", "components": [
          { "type": "RectTransform", "fields": { "anchoredPosition": [50, 50] } }, { "type": "Image" }, { "type": "PressProbe" } ],
        "children": [
          { "id": "label", "name": "Label", "components": [
              { "type": "RectTransform", "fields": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } },
              { "type": "Text", "fields": { "text": "GO" } } ] } ] },
      { "id": "plain", "name": "Plain", "components": [
          { "type": "RectTransform", "fields": { "anchoredPosition": [-400, 0] } }, { "type": "Image" } ] } ] } ])";

class PointerRoutingTest : public UiFixture {
  protected:
    void SetUp() override {
        Load(kScene);
        for (const char* id : {"popup", "back", "front"})
            Get<engine::Button>(id).onClick.AddListener([this, id] { ++clicks[id]; });
    }
    PressProbe& front() { return Get<PressProbe>("front"); }
    std::map<std::string, int> clicks;
};

TEST_F(PointerRoutingTest, AClickGoesToTheTopmostTargetUnderThePointer) {
    struct Case {
        glm::vec2 at;
        const char* clicked;
    };
    for (const Case& c : {Case{{700, 440}, "front"},    // the label bubbles up to its button
                          Case{{700, 380}, "popup"},    // a higher canvas order beats file order
                          Case{{560, 280}, "back"}}) {  // where nothing lies above
        clicks.clear();
        Tap(c.at);
        EXPECT_EQ(clicks, (std::map<std::string, int>{{c.clicked, 1}})) << c.at.x << "," << c.at.y;
    }
    const auto& ui = world.Service<engine::EventSystem>();
    EXPECT_EQ(ui.Raycast({700, 440}), &Obj("label"));
    EXPECT_EQ(ui.Raycast({240, 360}),
              &Obj("plain"));  // an image without a control still takes pointers
    EXPECT_EQ(ui.Raycast({20, 20}), nullptr);
}

TEST_F(PointerRoutingTest,
       LettingGoElsewhereGivesNoClickButTheReleaseStillReachesThePressedButton) {
    Down({700, 440});
    MoveTo({1000, 100});
    Up({1000, 100});
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(front().downs, 1);
    EXPECT_EQ(front().ups, 1);

    // Back over the button before letting go: a click after all.
    Down({700, 440});
    MoveTo({1000, 100});
    MoveTo({700, 430});
    Up({700, 430});
    EXPECT_EQ(clicks["front"], 1);
    EXPECT_EQ(front().ups, 2);
}

TEST_F(PointerRoutingTest, AControlThatIsNotInteractableDoesNothingYetStillCoversWhatLiesBelow) {
    front().interactable = false;
    Tap({700, 440});
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(front().currentSelectionState(), engine::SelectionState::Disabled);

    front().interactable = true;
    auto& group = Obj("hud").AddComponent<engine::CanvasGroup>();
    group.interactable = false;  // a group switches off every control below it
    Tap({700, 440});
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(Get<engine::Button>("back").IsInteractable());

    group.interactable = true;
    Obj("front").AddComponent<engine::CanvasGroup>().blocksRaycasts =
        false;  // lets the pointer through
    Tap({700, 440});
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"back", 1}}));
}

TEST_F(PointerRoutingTest, ClickingAnObjectDirectlyPressesReleasesAndClicksIt) {
    auto& ui = world.Service<engine::EventSystem>();
    EXPECT_TRUE(ui.Click(Obj("label")));
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"front", 1}}));
    EXPECT_EQ(front().downs, 1);
    EXPECT_EQ(front().ups, 1);

    EXPECT_FALSE(ui.Click(Obj("plain")));  // nothing there takes clicks
    Obj("popup").SetActive(false);
    EXPECT_FALSE(ui.Click(Obj("popup")));
    EXPECT_EQ(clicks.size(), 1u);
}

}  // namespace
}  // namespace trackside::test
