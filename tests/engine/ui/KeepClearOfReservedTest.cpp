#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"

namespace trackside::test {
namespace {

// 1280x720, one pixel per unit. The dialog fills the screen with a backdrop; its button
// (540..740 x 20..100) is the control it keeps clear; the title (440..840 x 500..560) goes along.
// The overlay above holds a box over the bottom left and two bars, each switched on by the test.
const char* kDialog = R"([
  { "name": "Dialogs", "components": [ { "type": "Canvas" } ], "children": [
    { "id": "dialog", "name": "Dialog", "components": [
        { "type": "RectTransform", "fields": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } },
        { "type": "KeepClearOfReserved" } ],
      "children": [
        { "id": "backdrop", "name": "Backdrop", "components": [
            { "type": "RectTransform", "fields": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } },
            { "type": "Image" } ] },
        { "id": "title", "name": "Title", "components": [
            { "type": "RectTransform", "fields": { "anchoredPosition": [0, 170], "sizeDelta": [400, 60] } } ] },
        { "id": "button", "name": "Button", "components": [
            { "type": "RectTransform", "fields": { "anchoredPosition": [0, -300], "sizeDelta": [200, 80] } },
            { "type": "Image" }, { "type": "Button" } ] } ] } ] },
  { "name": "Overlay", "components": [ { "type": "Canvas", "fields": { "sortingOrder": 9 } } ], "children": [
    { "id": "box", "name": "Box", "active": false, "components": [
        { "type": "RectTransform", "fields": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [800, 150] } },
        { "type": "ReservedSpace" } ] },
    { "id": "low", "name": "LowBar", "active": false, "components": [
        { "type": "RectTransform", "fields": { "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 320] } },
        { "type": "ReservedSpace" } ] },
    { "id": "high", "name": "HighBar", "active": false, "components": [
        { "type": "RectTransform", "fields": { "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 320] } },
        { "type": "ReservedSpace" } ] } ] } ])";

class KeepClearOfReservedTest : public UiFixture {
  protected:
    void SetUp() override {
        world.device().screen = {1280, 720};
        Load(kDialog);
        world.Frame(kFrame);
    }
    engine::Rect At(const char* id) { return Get<engine::RectTransform>(id).ScreenBounds(); }
    void Reserve(const char* id, bool on) {
        Obj(id).SetActive(on);
        world.Frame(kFrame);
    }
};

TEST_F(KeepClearOfReservedTest, ContentMovesTheLeastWayOutAndComesBack) {
    const engine::Rect button = At("button"), title = At("title"), backdrop = At("backdrop");
    // Clear of everything: nothing moves.
    Reserve("high", true);
    EXPECT_EQ(At("button").min, button.min);
    Reserve("high", false);

    // The box covers the button: up is the shortest way out (8 pixels of margin); the title
    // goes along, the backdrop stays.
    Reserve("box", true);
    EXPECT_FLOAT_EQ(At("button").min.y, 158.0f);
    EXPECT_FLOAT_EQ(At("button").min.x, button.min.x);
    EXPECT_FLOAT_EQ(At("title").min.y, title.min.y + 138.0f);
    EXPECT_EQ(At("backdrop").min, backdrop.min);
    EXPECT_EQ(At("backdrop").max, backdrop.max);

    // Free again: back home.
    Reserve("box", false);
    EXPECT_EQ(At("button").min, button.min);
    EXPECT_EQ(At("title").min, title.min);
}

TEST_F(KeepClearOfReservedTest, ContentShrinksWhenNoMoveClearsItAndClosingPutsItBack) {
    const engine::Rect button = At("button");
    // 80 pixels between the bars, less two margins: the 80-pixel button must shrink into the
    // 64 left, and further (to 392/540) for the title, which goes along, to stay on the screen.
    Reserve("low", true);
    Reserve("high", true);
    const engine::Rect fitted = At("button");
    EXPECT_GE(fitted.min.y, 328.0f - 0.01f);
    EXPECT_LE(fitted.max.y, 392.0f + 0.01f);
    EXPECT_LE(At("title").max.y, 720.0f + 0.01f);
    EXPECT_NEAR(fitted.size().x / button.size().x, 392.0f / 540.0f, 1e-3f);

    Obj("dialog").SetActive(false);
    EXPECT_EQ(At("button").min, button.min);
    EXPECT_EQ(At("button").size(), button.size());
}

}  // namespace
}  // namespace trackside::test
