/*
 * Loads small scenes from JSON and checks the triangles UiBuilder makes of their canvases. Each
 * test writes a scene, runs one frame of a fresh world, scans it for root canvases and the focused
 * control, and builds a flat vertex list. Images and glyphs take six vertices each when drawn
 * whole, so the tests find an element by its place in the list. That makes the drawing order part
 * of what is checked, along with positions, colours, areas and shape kinds. Positions are in
 * pixels with y up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "render/FontAtlas.h"
#include "render/SceneScan.h"
#include "render/UiRenderer.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

// On the default 1280x720 screen, one pixel per canvas unit.
class UiBuilderTest : public ::testing::Test {
  protected:
    // Each scene in a world of its own.
    void Load(const std::string& objects) {
        WriteFile(dir / "ui.json", R"({"format":"trackside-scene/1","objects":)" + objects + "}");
        // The old world is destroyed before the new one is made, so the two never exist side by
        // side.
        world.reset();
        world = std::make_unique<engine::World>();
        world->LoadSceneNow(dir / "ui.json");
        world->Frame(1.0 / 60.0);
    }
    // The scan is repeated on each call, so a change of focus between two calls shows up. The list
    // is returned by reference and a later call can change it, which is why the ring test copies
    // the first size before building again.
    const std::vector<render::UiVertex>& Build() {
        scan.Collect(*world);
        builder.Build(scan.rootCanvases, scan.focused);
        return builder.vertices();
    }
    // Area covered by the triangles, in pixels.
    static float Area(const std::vector<render::UiVertex>& v, size_t from = 0,
                      size_t to = SIZE_MAX) {
        float area = 0.0f;
        // Counts whole triangles from vertex index from up to to. The absolute value makes winding
        // irrelevant, and overlapping triangles count twice, so an area that matches also rules
        // out overlap.
        for (size_t i = from; i + 2 < std::min(to, v.size()); i += 3) {
            const glm::vec2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        return area;
    }
    TempDir dir;
    std::unique_ptr<engine::World> world;
    render::SceneScan scan;
    render::FontAtlas atlas{render::DefaultFontDir()};
    render::UiBuilder builder{atlas};
};

// The fields and rect arguments are the inside of a JSON object, without its braces. The id
// doubles as the name.
std::string ImageAt(const std::string& id, const std::string& fields,
                    const std::string& rect = R"("sizeDelta": [200, 100])") {
    return R"({ "id": ")" + id + R"(", "name": ")" + id +
           R"(", "components": [ { "type": "RectTransform", "fields": { )" + rect +
           R"( } }, { "type": "Image", "fields": { )" + fields + " } } ] }";
}

TEST_F(UiBuilderTest, ImagesFillTheirRectangleInTheirColourTintAndGroupAlpha) {
    Load(
        R"([ { "name": "Hud", "components": [ { "type": "Canvas" }, { "type": "CanvasGroup", "fields": { "alpha": 0.5 } } ],
               "children": [ )" +
        ImageAt("a", R"("color": [1, 0, 0, 0.8])") + " ] } ]");
    const auto& v = Build();
    ASSERT_EQ(v.size(), 6u);
    // The image is centred on the screen: 640 - 100 and 360 - 50 give the lower left corner, and
    // vertex 2 is the one opposite.
    EXPECT_EQ(v[0].position, glm::vec2(540, 310));
    EXPECT_EQ(v[2].position, glm::vec2(740, 410));
    EXPECT_FLOAT_EQ(Area(v), 200.0f * 100.0f);
    // The image's own alpha times the group's: 0.8 * 0.5 = 0.4.
    EXPECT_EQ(v[0].color, glm::vec4(1, 0, 0, 0.4f));
    EXPECT_EQ(v[0].size, glm::vec2(200, 100));
}

// The keyboard's focus shows as a ring just outside the control, drawn after the control's own
// canvas and before the canvases above it.
TEST_F(UiBuilderTest, TheFocusedControlGetsARingAboveItsCanvasAndBelowTheNext) {
    Load(R"([ { "name": "Hud", "components": [ { "type": "Canvas" } ], "children": [
                { "id": "b", "name": "b", "components": [ { "type": "RectTransform", "fields": { "sizeDelta": [200, 100] } },
                  { "type": "Image" }, { "type": "Button" } ] } ] },
              { "name": "Top", "components": [ { "type": "Canvas", "fields": { "sortingOrder": 5 } } ], "children": [ )" +
         ImageAt("top", R"("color": [0, 0, 1, 1])") + " ] } ]");
    const size_t plain = Build().size();
    auto* button = world->FindById("b")->GetComponent<engine::Selectable>();
    world->Service<engine::EventSystem>().SetFocus(button);
    const auto& v = Build();
    // The ring adds four sides of two triangles each, 24 vertices. They sit at 6 to 29, between
    // the button's own image at 0 to 5 and the upper canvas's image from 30 on.
    ASSERT_EQ(v.size(), plain + 24);
    // 208 * 108 - 200 * 100 = 2464 pixels. Sides that overlapped at the corners would add up to
    // more.
    EXPECT_NEAR(Area(v, 6, 30), 208.0f * 108.0f - 200.0f * 100.0f, 0.5f);  // the ring, 4 px wide
    EXPECT_EQ(v[6].color, glm::vec4(1.0f, 0.78f, 0.1f, 1.0f));
    EXPECT_EQ(v[30].color, glm::vec4(0, 0, 1, 1));  // the canvas above comes after it
    world->Service<engine::EventSystem>().SetFocus(nullptr);
    EXPECT_EQ(Build().size(), plain);
}

TEST_F(UiBuilderTest, FilledImagesShowTheirShare) {
    struct Case {
        const char* method;
        float amount;
    };
    // A radial fill sweeps an angle; at every eighth of a turn it has passed a corner or the
    // middle of a side of the rectangle, where the share of angle is the share of area.
    for (const Case& c : {Case{"Horizontal", 0.25f}, Case{"Vertical", 0.6f}, Case{"Radial", 0.375f},
                          Case{"Radial", 0.875f}}) {
        SCOPED_TRACE(std::string(c.method) + " " + std::to_string(c.amount));
        Load(R"([ { "name": "Hud", "components": [ { "type": "Canvas" } ], "children": [ )" +
             ImageAt("a", std::string(R"("type": "Filled", "fillMethod": ")") + c.method +
                              R"(", "fillAmount": )" + std::to_string(c.amount)) +
             " ] } ]");
        // The centre, the middle of the top side and the top right corner span 100 * 50 / 2 = 2500
        // pixels, an eighth of the rectangle. Three eighths therefore give 7500 and seven give
        // 17500.
        EXPECT_NEAR(Area(Build()), 200.0f * 100.0f * c.amount, 1.0f);
    }
    // Radial fill runs clockwise from the top: a quarter covers the top right.
    Load(R"([ { "name": "Hud", "components": [ { "type": "Canvas" } ], "children": [ )" +
         ImageAt("a", R"("type": "Filled", "fillMethod": "Radial", "fillAmount": 0.25)") +
         " ] } ]");
    for (const render::UiVertex& p : Build()) {
        // The centre is at (640, 360), so the top right quarter has no vertex left of or below it.
        // The small margin allows for float error.
        EXPECT_GE(p.position.x, 640.0f - 1e-3f);
        EXPECT_GE(p.position.y, 360.0f - 1e-3f);
    }
    Load(R"([ { "name": "Hud", "components": [ { "type": "Canvas" } ], "children": [ )" +
         ImageAt("a", R"("type": "Filled", "fillAmount": 0)") + " ] } ]");
    EXPECT_TRUE(Build().empty());
}

TEST_F(UiBuilderTest, DrawingOrderFollowsSortingOrderAndTheTreeAndSkipsWhatIsOff) {
    // Top stands first in the file but has the higher sortingOrder, so file order alone would fail
    // here. The inactive object and the child of the disabled inner canvas must leave no vertices,
    // which leaves four images.
    Load(R"([
      { "name": "Top", "components": [ { "type": "Canvas", "fields": { "sortingOrder": 5 } } ], "children": [ )" +
         ImageAt("top", R"("color": [0, 0, 1, 1])") + R"( ] },
      { "name": "Base", "components": [ { "type": "Canvas" } ], "children": [
        { "id": "parent", "name": "Parent", "components": [ { "type": "RectTransform" }, { "type": "Image", "fields": { "color": [1, 0, 0, 1] } } ],
          "children": [ )" +
         ImageAt("child", R"("color": [0, 1, 0, 1])") + R"(,
            { "id": "off", "name": "Off", "active": false, "components": [ { "type": "RectTransform" }, { "type": "Image" } ] } ] },
        { "id": "inner", "name": "Inner", "components": [ { "type": "RectTransform" }, { "type": "Canvas", "enabled": false } ],
          "children": [ )" +
         ImageAt("hidden", "") + R"( ] },
        { "id": "faded", "name": "Faded", "components": [ { "type": "RectTransform" }, { "type": "CanvasGroup", "fields": { "alpha": 0.5 } } ],
          "children": [ { "name": "Own", "components": [ { "type": "RectTransform" }, { "type": "CanvasGroup", "fields": { "alpha": 0.8, "ignoreParentGroups": true } },
                          { "type": "Image", "fields": { "color": [1, 1, 1, 1] } } ] } ] } ] } ])");
    const auto& v = Build();
    ASSERT_EQ(v.size(), 4u * 6u);
    EXPECT_EQ(v[0].color, glm::vec4(1, 0, 0, 1));      // parent
    EXPECT_EQ(v[6].color, glm::vec4(0, 1, 0, 1));      // its child
    // If the outer group counted, the alpha would be 0.5 * 0.8 = 0.4.
    EXPECT_EQ(v[12].color, glm::vec4(1, 1, 1, 0.8f));  // ignores the group above it
    EXPECT_EQ(v[18].color, glm::vec4(0, 0, 1, 1));     // the canvas sorted on top comes last
}

TEST_F(UiBuilderTest, SpritesNameShapesAndUnknownNamesAreSaidOnce) {
    engine::LogCapture log;
    Load(R"([ { "name": "Hud", "components": [ { "type": "Canvas" } ], "children": [ )" +
         ImageAt("a", R"("sprite": "Circle")") + ", " + ImageAt("b", R"("sprite": "Triangle")") +
         ", " + ImageAt("c", R"("sprite": "Lever")") + " ] } ]");
    const auto& v = Build();
    ASSERT_EQ(v.size(), 18u);
    EXPECT_EQ(v[0].kind, glm::vec2(0, 1));
    EXPECT_EQ(v[6].kind, glm::vec2(0, 4));
    // An unknown name falls back to kind 0 and is still drawn, so the image does not vanish.
    EXPECT_EQ(v[12].kind, glm::vec2(0, 0));
    // The second build meets the unknown name again and must not log it again.
    Build();
    EXPECT_EQ(log.Count("Image sprite \"Lever\" is not a built-in shape"), 1);
}

TEST_F(UiBuilderTest, TextLabelsBecomeGlyphsScaledWithTheCanvas) {
    Load(
        R"([ { "name": "Hud", "components": [ { "type": "Canvas" }, { "type": "CanvasScaler", "fields": { "uiScaleMode": "ConstantPixelSize", "scaleFactor": 2 } } ],
               "children": [ { "name": "Label", "components": [ { "type": "RectTransform", "fields": { "sizeDelta": [300, 60] } },
                 { "type": "Text", "fields": { "text": "Hi", "fontSize": 20, "alignment": "MiddleCenter", "color": [1, 1, 0, 1] } } ] } ] } ])");
    const auto& v = Build();
    ASSERT_EQ(v.size(), 12u);
    for (const render::UiVertex& p : v) {
        // The first part of kind tells glyphs, 1, from image shapes, 0.
        EXPECT_EQ(p.kind.x, 1.0f);
        EXPECT_EQ(p.color, glm::vec4(1, 1, 0, 1));
    }
    // Twice the pixels of a 20-unit font: capitals some 29 pixels tall.
    const float height = v[2].position.y - v[0].position.y;
    EXPECT_NEAR(height, 29.0f, 3.0f);
    // The label is centred in a rectangle that is itself centred on the screen, so its glyphs lie
    // around x = 640.
    EXPECT_NEAR((v[0].position.x + v[7].position.x) * 0.5f, 640.0f, 4.0f);
}

}  // namespace
}  // namespace trackside::test
