#pragma once
// Lays a label's text out in its rectangle: rich-text tags, line breaks at spaces (a word wider
// than the rectangle breaks where it must), the nine alignments. Text taller than the
// rectangle runs over its edge. Rich text knows <b>, <i>, <color=#rrggbb[aa]> or
// <color=name> (black, blue, cyan, green, grey, magenta, orange, red, white, yellow) and
// <size=N> (in canvas units, like fontSize), each closed by its </tag>; anything else in angle
// brackets is shown as written.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string_view>
#include <vector>

#include "engine/ui/Text.h"

namespace trackside::render {

class FontAtlas;

struct PlacedGlyph {
    glm::vec2 min{0.0f};  // pixels from the rectangle's bottom left
    glm::vec2 max{0.0f};
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
    glm::vec4 color{1.0f};
};

struct TextBlock {
    std::string_view text;
    bool richText = true;
    float fontSize = 14.0f;  // canvas units
    float scale = 1.0f;      // pixels per canvas unit
    engine::TextAnchor alignment = engine::TextAnchor::UpperLeft;
    glm::vec2 box{0.0f};  // pixels
    glm::vec4 color{1.0f};
};

class TextLayout {
  public:
    // Fills `out` (cleared first). Its buffers keep their capacity between calls.
    void Layout(const TextBlock& block, FontAtlas& atlas, std::vector<PlacedGlyph>& out);

  private:
    struct StyledChar {
        char32_t c;
        glm::vec4 color;
        int style;
        int pixelSize;
        float advance;
    };
    struct Line {
        size_t begin, end;  // chars, end excluded
        float width;
        float ascender;
        float height;
    };
    void Parse(const TextBlock& block);
    void BreakLines(float width, FontAtlas& atlas, int basePixelSize);

    std::vector<StyledChar> chars_;
    std::vector<Line> lines_;
};

}  // namespace trackside::render
