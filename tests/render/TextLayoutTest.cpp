/*
 * Lays out short strings with TextLayout and judges the result by the placed glyphs: how many
 * there are, where they sit and what colour they have. The fixture holds one font atlas and one
 * layout, and its helper fills in a text block and returns the glyphs. Coordinates start at the
 * lower left of the text's box with y up, so a later line has smaller y. A last test runs without
 * fonts and expects a log message and no glyphs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/common.hpp>

#include "engine/Log.h"
#include "render/FontAtlas.h"
#include "render/TextLayout.h"

namespace trackside::test {
namespace {

using engine::TextAnchor;

struct Extent {
    glm::vec2 min{1e9f}, max{-1e9f};
};

// With no glyphs the result stays inverted, with min at 1e9 and max at -1e9, so callers need text
// that draws something.
Extent ExtentOf(const std::vector<render::PlacedGlyph>& glyphs) {
    Extent e;
    for (const auto& g : glyphs) {
        e.min = glm::min(e.min, g.min);
        e.max = glm::max(e.max, g.max);
    }
    return e;
}

class TextLayoutTest : public ::testing::Test {
  protected:
    std::vector<render::PlacedGlyph> Lay(std::string_view text,
                                         TextAnchor anchor = TextAnchor::UpperLeft,
                                         glm::vec2 box = {400, 200}, bool rich = true) {
        render::TextBlock b;
        b.text = text;
        b.richText = rich;
        b.fontSize = 20.0f;
        b.scale = 1.0f;
        b.alignment = anchor;
        b.box = box;
        b.color = {1, 1, 1, 1};
        std::vector<render::PlacedGlyph> out;
        layout.Layout(b, atlas, out);
        return out;
    }
    render::FontAtlas atlas{render::DefaultFontDir()};
    render::TextLayout layout;
};

TEST_F(TextLayoutTest, AlignmentsPlaceTheTextInItsRectangle) {
    ASSERT_TRUE(atlas.ok());
    const glm::vec2 box(400, 200);
    const Extent upperLeft = ExtentOf(Lay("Trackside", TextAnchor::UpperLeft));
    EXPECT_NEAR(upperLeft.min.x, 0.0f, 3.0f);
    EXPECT_NEAR(upperLeft.max.y, box.y, 6.0f);
    const Extent centre = ExtentOf(Lay("Trackside", TextAnchor::MiddleCenter));
    EXPECT_NEAR((centre.min.x + centre.max.x) * 0.5f, box.x * 0.5f, 3.0f);
    EXPECT_NEAR((centre.min.y + centre.max.y) * 0.5f, box.y * 0.5f, 6.0f);
    const Extent lowerRight = ExtentOf(Lay("Trackside", TextAnchor::LowerRight));
    EXPECT_NEAR(lowerRight.max.x, box.x, 3.0f);
    EXPECT_LT(lowerRight.min.y, 10.0f);
    // Spaces draw nothing: nine letters, nine glyphs.
    EXPECT_EQ(Lay("Track side").size(), 9u);
}

TEST_F(TextLayoutTest, LinesBreakAtSpacesAndNewlinesAndLongWordsWhereTheyMust) {
    const auto one = Lay("aaaa bbbb");
    // At size 20 the two words do not fit side by side in 70 units. The space makes no glyph, so
    // glyph 4 is the first b.
    const auto two = Lay("aaaa bbbb", TextAnchor::UpperLeft, {70, 200});
    ASSERT_EQ(one.size(), 8u);
    ASSERT_EQ(two.size(), 8u);
    EXPECT_NEAR(one[4].min.y, one[0].min.y, 0.5f);
    EXPECT_LT(two[4].max.y, two[0].min.y);  // the second word went down a line
    EXPECT_NEAR(two[4].min.x, two[0].min.x, 0.5f);
    const auto lines = Lay("a\nb\n\nc");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_LT(lines[1].max.y, lines[0].min.y);
    // From a to b is one line step and from b to c two, so the ratio is near 2 and 1.5 tells it
    // from 1.
    EXPECT_GT(lines[1].min.y - lines[2].min.y,
              1.5f * (lines[0].min.y - lines[1].min.y));  // the empty line counts
    const auto word = Lay("wwwwwwwwww", TextAnchor::UpperLeft, {60, 200});
    EXPECT_LE(ExtentOf(word).max.x, 61.0f);
    EXPECT_LT(word.back().min.y, word.front().min.y);
}

TEST_F(TextLayoutTest, RichTextTagsStyleAndOthersShowAsWritten) {
    const auto styled = Lay("<color=#ff0000>r</color>w<color=yellow>y</color><size=40>B</size>");
    ASSERT_EQ(styled.size(), 4u);
    EXPECT_EQ(styled[0].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(styled[1].color, glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(styled[2].color.r, 1.0f);
    const auto plain = Lay("B");
    // Size 40 is twice the block's 20; the factor 1.7 leaves room for rounding in the glyph boxes.
    EXPECT_GT(styled[3].max.y - styled[3].min.y, 1.7f * (plain[0].max.y - plain[0].min.y));
    // Bold is wider than regular.
    const auto bold = Lay("<b>mmmm</b>");
    const auto regular = Lay("mmmm");
    EXPECT_GT(ExtentOf(bold).max.x, ExtentOf(regular).max.x);

    EXPECT_EQ(Lay("<wave>x").size(), 7u);
    // A colour that cannot be read turns the opening tag into 11 glyphs of text. Its closing tag
    // then has nothing to close and shows as 8 more.
    EXPECT_EQ(Lay("<color=#12>x</color>").size(), 11u + 1u + 8u);
    EXPECT_EQ(Lay("</b>x").size(), 5u);  // a close without an open is text
    EXPECT_EQ(Lay("<b>x</b>", TextAnchor::UpperLeft, {400, 200}, false).size(), 8u);
    EXPECT_EQ(Lay("\xC3\xA9t\xC3\xA9").size(), 3u);  // UTF-8
    // The literal is split because a hex escape takes in every hex digit after it, and b is one.
    EXPECT_EQ(Lay("a\xFF"
                  "b")
                  .size(),
              3u);  // a bad byte shows as a replacement
}

TEST(FontAtlasTest, WithoutTheFontsTextIsLeftOutAndSaidOnce) {
    // The capture comes before the atlas because the message is logged while the atlas is
    // constructed.
    engine::LogCapture log;
    render::FontAtlas atlas("/nonexistent");
    EXPECT_FALSE(atlas.ok());
    EXPECT_EQ(log.Count("fonts-dejavu-core"), 1);
    render::TextLayout layout;
    render::TextBlock b;
    b.text = "Trackside";
    std::vector<render::PlacedGlyph> out;
    layout.Layout(b, atlas, out);
    EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace trackside::test
