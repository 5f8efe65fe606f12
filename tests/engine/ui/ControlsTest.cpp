/*
 * Drives a slider, toggles and a filled image built from JSON scenes, and checks both their final
 * state and the changes they report. Load has to come first, since Get looks components up in the
 * loaded scene by id. Pointer helpers act at screen positions, while EventSystem::Click goes
 * straight to an object. Listeners append to a list, so the order and number of notifications are
 * checked too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace trackside::test {
namespace {

using engine::SlideDirection;
using ::testing::ElementsAre;
using ::testing::FloatEq;

// 1280x720, one pixel per unit: the slider covers 540..740 x 260..460, its fill and handle
// are children, so the slider is their track.
const char* kSlider = R"([
  { "name": "Hud", "components": [ { "type": "Canvas" } ], "children": [
    { "id": "lever", "name": "Lever", "components": [
        { "type": "RectTransform", "fields": { "sizeDelta": [200, 200] } }, { "type": "Image" },
        { "type": "Slider", "fields": { "fillRect": "#fill:RectTransform", "handleRect": "#handle:RectTransform" } } ],
      "children": [
        { "id": "fill", "name": "Fill", "components": [ { "type": "RectTransform" } ] },
        { "id": "handle", "name": "Handle", "components": [ { "type": "RectTransform", "fields": { "sizeDelta": [20, 20] } } ] } ] } ] } ])";

// Records each value the slider reports, in order, so a repeated or missing notification shows as
// a list mismatch.
class SliderTest : public UiFixture {
  protected:
    void SetUp() override {
        Load(kSlider);
        slider().onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    }
    engine::Slider& slider() { return Get<engine::Slider>("lever"); }
    std::vector<float> changes;
};

TEST_F(SliderTest, PressingMapsThePointerAlongTheTrackInTheSlidersDirection) {
    struct Case {
        SlideDirection direction;
        glm::vec2 at;
        float value;
    };
    // The track is 200 units each way: x 590 gives (590 - 540) / 200 = 0.25 and y 310 gives (310 -
    // 260) / 200 = 0.25. The reversed directions read 1 - 0.25 = 0.75 at the same points.
    for (const Case& c : {Case{SlideDirection::LeftToRight, {590, 360}, 0.25f},
                          Case{SlideDirection::RightToLeft, {590, 360}, 0.75f},
                          Case{SlideDirection::BottomToTop, {640, 310}, 0.25f},
                          Case{SlideDirection::TopToBottom, {640, 310}, 0.75f}}) {
        // No case expects 0.5, so each tap is a real change, and the silent setter keeps this
        // reset out of the list.
        slider().SetValueWithoutNotify(0.5f);
        slider().direction = c.direction;
        changes.clear();
        Tap(c.at);
        EXPECT_THAT(changes, ElementsAre(FloatEq(c.value))) << static_cast<int>(c.direction);
    }
}

TEST_F(SliderTest, DraggingFollowsThePointerAtOnceAndTellsEachChangeOnce) {
    Down({600, 360});
    MoveTo({604, 360});  // within the drag threshold: a lever follows anyway
    MoveTo({604, 360});
    world.Frame(kFrame);
    MoveTo({900, 360});  // past the end
    // The press gives (600 - 540) / 200 = 0.3 and 604 gives 0.32. 900 would give 1.8 and is
    // clamped to 1; releasing there adds no entry.
    Up({900, 360});
    EXPECT_THAT(changes, ElementsAre(FloatEq(0.3f), FloatEq(0.32f), FloatEq(1.0f)));
    // The fill runs from the start of the track to the value, the handle sits at the value.
    EXPECT_FLOAT_EQ(Get<engine::RectTransform>("fill").anchorMax().x, 1.0f);
    EXPECT_FLOAT_EQ(Get<engine::RectTransform>("handle").anchorMin().x, 1.0f);
    // Corner 2 is the top right. The handle is centred on the track's end, x 740, so half its
    // width gives 750. Across the track it stretches over the full height plus 10 at each end,
    // hence 460 + 10 = 470.
    EXPECT_THAT(Get<engine::RectTransform>("handle").ScreenCorners()[2],
                ::testing::Truly([](glm::vec2 p) {
                    return std::abs(p.x - 750) < 1e-3f && std::abs(p.y - 470) < 1e-3f;
                }));
}

TEST_F(SliderTest, RangeWholeNumbersAndInteractableGateTheValue) {
    slider().maxValue = 10.0f;
    slider().wholeNumbers = true;
    slider().SetValue(6.4f);
    slider().SetValue(6.2f);  // still 6: no change to tell
    // NaN must not reach the listener, and -3 ends at the lower bound, 0.
    slider().SetValue(std::numeric_limits<float>::quiet_NaN());
    slider().SetValue(-3.0f);
    EXPECT_THAT(changes, ElementsAre(FloatEq(6.0f), FloatEq(0.0f)));

    // On an interactable slider x 700 would give 0.8 of the range, so 8; here the press must
    // change and report nothing.
    slider().interactable = false;
    Tap({700, 360});
    EXPECT_EQ(slider().value(), 0.0f);
    EXPECT_EQ(changes.size(), 2u);
}

class ControlsTest : public UiFixture {};

// Two toggles in a group that must keep one on, and a toggle of its own with a check mark.
const char* kToggles = R"([
  { "name": "Hud", "components": [ { "type": "Canvas" } ], "children": [
    { "id": "modes", "name": "Modes", "components": [ { "type": "ToggleGroup" } ], "children": [
      { "id": "a", "name": "A", "components": [ { "type": "Toggle", "fields": { "isOn": true, "group": "#modes:ToggleGroup" } } ] },
      { "id": "b", "name": "B", "components": [ { "type": "Toggle", "fields": { "group": "#modes:ToggleGroup" } } ] } ] },
    { "id": "solo", "name": "Solo", "components": [ { "type": "Toggle", "fields": { "graphic": "#mark:Image" } } ],
      "children": [ { "id": "mark", "name": "Mark", "components": [ { "type": "Image" } ] } ] } ] } ])";

TEST_F(ControlsTest, TogglesFlipOnClickAndAGroupKeepsExactlyOneOn) {
    Load(kToggles);
    auto& ui = world.Service<engine::EventSystem>();
    std::vector<std::string> told;
    // Attached after loading, so the list holds only what the clicks below cause.
    for (const char* id : {"a", "b", "solo"})
        Get<engine::Toggle>(id).onValueChanged.AddListener(
            [&told, id](bool on) { told.push_back(std::string(id) + (on ? " on" : " off")); });

    ui.Click(Obj("solo"));
    EXPECT_FLOAT_EQ(Get<engine::Image>("mark").tint.a, 1.0f);
    ui.Click(Obj("solo"));
    EXPECT_FLOAT_EQ(Get<engine::Image>("mark").tint.a, 0.0f);

    ui.Click(Obj("b"));  // turns a off
    ui.Click(Obj("b"));  // the last one on stays on
    // A click on a would otherwise take the group's choice back from b.
    Get<engine::Toggle>("a").interactable = false;
    ui.Click(Obj("a"));
    // The group reports a going off before b going on. The second click on b and the click on the
    // disabled a leave no entry.
    EXPECT_THAT(told, ElementsAre("solo on", "solo off", "a off", "b on"));
    EXPECT_FALSE(Get<engine::Toggle>("a").isOn());
    EXPECT_TRUE(Get<engine::Toggle>("b").isOn());
}

TEST_F(ControlsTest, AFilledImageKeepsItsAmountWithinZeroToOne) {
    // The loaded amount of 1.5 is cut to 1, so the limit holds for scene data as well as for the
    // setter. The button's onClick entry makes a click call SetFillAmount(0.25) on the gauge.
    Load(R"([
      { "name": "Hud", "components": [ { "type": "Canvas" } ], "children": [
        { "id": "gauge", "name": "Gauge", "components": [ { "type": "Image", "fields": {
            "type": "Filled", "fillMethod": "Radial", "fillAmount": 1.5 } } ] },
        { "id": "reset", "name": "Reset", "components": [ { "type": "Button", "fields": { "onClick": [
            { "target": "#gauge:Image", "method": "SetFillAmount", "arg": 0.25 } ] } } ] } ] } ])");
    auto& gauge = Get<engine::Image>("gauge");
    EXPECT_EQ(gauge.type, engine::ImageType::Filled);
    EXPECT_EQ(gauge.fillMethod, engine::FillMethod::Radial);
    EXPECT_EQ(gauge.fillAmount(), 1.0f);
    world.Service<engine::EventSystem>().Click(Obj("reset"));
    EXPECT_EQ(gauge.fillAmount(), 0.25f);
    gauge.SetFillAmount(-0.2f);
    EXPECT_EQ(gauge.fillAmount(), 0.0f);
    // A stored NaN would fail the check below, as NaN equals nothing.
    gauge.SetFillAmount(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(gauge.fillAmount(), 0.0f);
}

}  // namespace
}  // namespace trackside::test
