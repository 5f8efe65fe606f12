/*
 * Checks where anchored rectangles land in screen pixels and which scale a canvas takes from the
 * screen size. Layout is tested both ways: anchors, pivot and size give the corners, and moving a
 * transform changes its anchored position. The fill is laid out against the badge, so changes to
 * the badge show in it too. After a new screen size a frame runs before results are read; the
 * setters need none.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"

namespace trackside::test {
namespace {

using engine::CanvasScaler;
using engine::RectTransform;

// Compares each axis separately, tolerance included; a NaN coordinate fails.
MATCHER_P2(Near2, expected, tolerance, "") {
    return std::abs(arg.x - expected.x) <= tolerance && std::abs(arg.y - expected.y) <= tolerance;
}

// A 1280x720 reference canvas; a badge hangs 10 and 20 units in from the top-right corner and a
// fill stretches over the left half of it, 5 units short at top and bottom.
const char* kHud = R"([
  { "id": "hud", "name": "Hud", "components": [
      { "type": "RectTransform" }, { "type": "Canvas" },
      { "type": "CanvasScaler", "fields": { "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720] } } ],
    "children": [
      { "id": "badge", "name": "Badge", "components": [ { "type": "RectTransform", "fields": {
          "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-10, -20], "sizeDelta": [100, 50] } } ],
        "children": [
          { "id": "fill", "name": "Fill", "components": [ { "type": "RectTransform", "fields": {
              "anchorMin": [0, 0], "anchorMax": [0.5, 1], "pivot": [0, 0.5], "sizeDelta": [0, -10] } } ] } ] } ] } ])";

class LayoutTest : public UiFixture {};

TEST_F(LayoutTest, AnchoredElementsLandOnScreenPixelsOfAScaledCanvasAndFollowTheScreen) {
    world.device().screen = {1920, 1080};  // 1.5 pixels per unit
    Load(kHud);
    const auto badge = Get<RectTransform>("badge").ScreenCorners();
    // In canvas units the top-right corner is (1280 - 10, 720 - 20) = (1270, 700) and the
    // bottom-left one (1170, 650); times 1.5 they give corners 2 and 0.
    EXPECT_THAT(badge[0], Near2(glm::vec2(1755, 975), 1e-3f));
    EXPECT_THAT(badge[2], Near2(glm::vec2(1905, 1050), 1e-3f));
    // The pivot is the object's world position.
    EXPECT_THAT(glm::vec2(Obj("badge").transform().position()),
                Near2(glm::vec2(1905, 1050), 1e-3f));
    const auto fill = Get<RectTransform>("fill").ScreenCorners();
    // In units the fill spans x 1170 to 1220 and, 50 - 10 = 40 high about the badge's middle, y
    // 655 to 695; all times 1.5.
    EXPECT_THAT(fill[0], Near2(glm::vec2(1755, 982.5f), 1e-3f));
    EXPECT_THAT(fill[2], Near2(glm::vec2(1830, 1042.5f), 1e-3f));

    world.device().screen = {1280, 720};
    world.Frame(kFrame);
    EXPECT_THAT(Get<RectTransform>("badge").ScreenCorners()[2], Near2(glm::vec2(1270, 700), 1e-3f));
}

TEST_F(LayoutTest, MovingTheTransformMovesTheAnchoredPositionAndSettersApplyAtOnce) {
    Load(kHud);  // 1280x720: one pixel per unit
    auto& badge = Get<RectTransform>("badge");
    Obj("badge").transform().SetPosition({1200, 600, 0});  // as a tween or a joystick knob would
    // The pivot's offset from its anchor at (1280, 720): 1200 - 1280 = -80 and 600 - 720 = -120.
    EXPECT_THAT(badge.anchoredPosition(), Near2(glm::vec2(-80, -120), 1e-3f));
    // A frame's layout must keep the moved position rather than restore the old one.
    world.Frame(kFrame);
    EXPECT_THAT(glm::vec2(Obj("badge").transform().position()), Near2(glm::vec2(1200, 600), 1e-3f));

    // The badge grows left from its pivot at x 1200 to x 1000, so the fill ends at 1100, with its
    // top at 600 - 5 = 595.
    badge.SetSizeDelta({200, 50});  // the fill's half follows at once
    EXPECT_THAT(Get<RectTransform>("fill").ScreenCorners()[2], Near2(glm::vec2(1100, 595), 1e-3f));
    badge.SetAnchoredPosition({0, 0});
    EXPECT_THAT(glm::vec2(Obj("badge").transform().position()), Near2(glm::vec2(1280, 720), 1e-3f));
}

TEST(CanvasScalerTest, MatchBlendsWidthAndHeightOnALogScaleAndBadSettingsFallBackToOne) {
    engine::World world;
    auto& scaler = world.CreateObject("Canvas").AddComponent<CanvasScaler>();
    scaler.uiScaleMode = engine::UiScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    struct Case {
        float match;
        glm::ivec2 screen;
        float scale;
    };
    // For 2560x720 the width ratio is 2 and the height ratio 1; halfway on a log scale is 2^0.5,
    // about 1.414, not the plain average 1.5. In the last case both ratios are 1.5, so the match
    // has no effect.
    for (const Case& c :
         {Case{0.0f, {2560, 720}, 2.0f}, Case{1.0f, {2560, 720}, 1.0f},
          Case{0.5f, {2560, 720}, std::sqrt(2.0f)}, Case{0.3f, {1920, 1080}, 1.5f}}) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFor(c.screen), c.scale, 1e-5f) << "match " << c.match;
    }
    // Both unusable calls below return 1, yet together they log only one message.
    engine::LogCapture log;
    scaler.referenceResolution = {0, 720};
    EXPECT_EQ(scaler.ScaleFor({1280, 720}), 1.0f);
    EXPECT_EQ(scaler.ScaleFor({0, 0}), 1.0f);
    EXPECT_EQ(log.Count("CanvasScaler on Canvas: no usable scale"), 1);
}

}  // namespace
}  // namespace trackside::test
