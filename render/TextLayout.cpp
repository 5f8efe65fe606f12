/*
 * Turns a block of text into coloured glyph quads inside a box whose origin is its lower left
 * corner, with y pointing up. Layout runs three steps that must keep their order: Parse resolves
 * tags and UTF-8 into one styled character per code point, BreakLines measures those and groups
 * them into lines, and the last step places each line by the alignment. The steps hand over
 * through chars_ and lines_, which are refilled on every layout.
 */
#include "render/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "render/FontAtlas.h"

namespace trackside::render {

namespace {

// Limits open colour tags and open size tags separately; an opening tag beyond the limit is not
// applied and shows up as text.
constexpr int kMaxNesting = 16;

int PixelSize(float pixels) {
    // Rounds to the nearest pixel but never below 1, so 13.5 gives 14 and 0.3 gives 1.
    return std::max(1, static_cast<int>(std::lround(pixels)));
}

// One code point from UTF-8 at `i`; malformed bytes read as U+FFFD, one byte each.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that
    // cannot start a character.
    int extra = b0 < 0x80             ? 0
                : (b0 & 0xE0) == 0xC0 ? 1
                : (b0 & 0xF0) == 0xE0 ? 2
                : (b0 & 0xF8) == 0xF0 ? 3
                                      : -1;
    // The second test catches a sequence cut off by the end of the string, before the loop below
    // could read past it.
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
        ++i;
        return U'\uFFFD';
    }
    // Keeps the lead byte's payload bits. For C3 A9, C3 leaves 3, and 3 << 6 | 0x29 is 0xE9, the
    // letter é.
    char32_t c = extra == 0 ? b0 : b0 & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            // Skips just the lead byte, so the byte that broke the sequence is decoded afresh and
            // a valid character there is not lost.
            ++i;
            return U'\uFFFD';
        }
        c = c << 6 | (b & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return c;
}

// Takes six digits, or eight with alpha, without the '#'; alpha is 1 when absent. `out` is written
// only on success.
bool HexColour(std::string_view hex, glm::vec4& out) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    float parts[4] = {0, 0, 0, 1};
    for (size_t p = 0; p < hex.size() / 2; ++p) {
        unsigned v = 0;
        const char* first = hex.data() + p * 2;
        auto [end, ec] = std::from_chars(first, first + 2, v, 16);
        // from_chars stops quietly at the first character that is not a digit, so the end test is
        // what refuses a pair like "1g".
        if (ec != std::errc() || end != first + 2) return false;
        parts[p] = static_cast<float>(v) / 255.0f;
    }
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}

bool NamedColour(std::string_view name, glm::vec4& out) {
    struct Named {
        std::string_view name;
        glm::vec4 color;
    };
    static const Named kNames[] = {
        {"black", {0, 0, 0, 1}},         {"blue", {0, 0, 1, 1}},
        {"cyan", {0, 1, 1, 1}},          {"green", {0, 0.5f, 0, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"magenta", {1, 0, 1, 1}},
        {"orange", {1, 0.65f, 0, 1}},    {"red", {1, 0, 0, 1}},
        {"white", {1, 1, 1, 1}},         {"yellow", {1, 0.92f, 0.016f, 1}},
    };
    for (const Named& n : kNames)
        if (n.name == name) {
            out = n.color;
            return true;
        }
    return false;
}

// The rich-text state while parsing: styles open and colours and sizes in nesting order.
struct RichState {
    // Counts rather than flags: after two opening b tags and one closing tag the text is still
    // bold.
    int bold = 0, italic = 0;
    glm::vec4 colors[kMaxNesting];
    int colorDepth = 0;
    float sizes[kMaxNesting];
    int sizeDepth = 0;

    // Applies the tag (the text between the brackets); false when it is not one.
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "i") {
            ++(tag == "b" ? bold : italic);
            return true;
        }
        if (tag == "/b" || tag == "/i" || tag == "/color" || tag == "/size") {
            int& depth = tag == "/b"       ? bold
                         : tag == "/i"     ? italic
                         : tag == "/color" ? colorDepth
                                           : sizeDepth;
            // A closing tag with nothing open is not a tag, so Parse shows it as text. Each kind
            // has its own depth, so closing tags need not mirror the order of the opening ones.
            if (depth == 0) return false;
            --depth;
            return true;
        }
        if (tag.starts_with("color=") && colorDepth < kMaxNesting) {
            std::string_view v = tag.substr(6);
            if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
            glm::vec4 c;
            const bool ok = v.starts_with('#') ? HexColour(v.substr(1), c) : NamedColour(v, c);
            if (!ok) return false;
            colors[colorDepth++] = c;
            return true;
        }
        if (tag.starts_with("size=") && sizeDepth < kMaxNesting) {
            const std::string_view v = tag.substr(5);
            float size = 0.0f;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
            // Requires the whole value to be a number, which refuses "12px"; the negated
            // comparison also refuses NaN.
            if (ec != std::errc() || end != v.data() + v.size() || !(size > 0.0f)) return false;
            sizes[sizeDepth++] = size;
            return true;
        }
        return false;
    }
};

}  // namespace

void TextLayout::Parse(const TextBlock& block) {
    chars_.clear();
    RichState rich;
    const std::string_view s = block.text;
    for (size_t i = 0; i < s.size();) {
        if (block.richText && s[i] == '<') {
            const size_t close = s.find('>', i + 1);
            // When there is no '>' or Apply refuses the content, control falls through and the '<'
            // is read as an ordinary character, so "a < b" survives.
            if (close != std::string_view::npos && rich.Apply(s.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        const char32_t c = DecodeUtf8(s, i);
        const glm::vec4 colour = rich.colorDepth ? rich.colors[rich.colorDepth - 1] : block.color;
        // The scale also applies to sizes from tags: a size of 30 at scale 1.5 comes to 45 pixels.
        const float size =
            (rich.sizeDepth ? rich.sizes[rich.sizeDepth - 1] : block.fontSize) * block.scale;
        const int style = (rich.bold ? kBold : 0) | (rich.italic ? kItalic : 0);
        chars_.push_back({c, colour, style, PixelSize(size), 0.0f});
    }
}

void TextLayout::BreakLines(float width, FontAtlas& atlas, int basePixelSize) {
    lines_.clear();
    // The block's own size sets the least height of every line, which also gives empty lines their
    // height.
    const FontMetrics base = atlas.Metrics(basePixelSize, kRegular);
    for (StyledChar& ch : chars_) {
        const Glyph* g = ch.c == U'\n' ? nullptr : atlas.Find(ch.c, ch.pixelSize, ch.style);
        // Newlines and characters without a glyph take no width.
        ch.advance = g ? g->advance : 0.0f;
    }
    size_t begin = 0;
    // The <= lets a text that ends in a newline produce one more, empty line: for "ab\n" the
    // second line begins at 3, equal to the length.
    while (begin <= chars_.size()) {
        Line line{begin, begin, 0.0f, base.ascender, base.lineHeight};
        size_t lastSpace = SIZE_MAX;
        float x = 0.0f;
        size_t i = begin;
        size_t next = chars_.size() + 1;  // where the following line starts
        for (; i < chars_.size(); ++i) {
            const StyledChar& ch = chars_[i];
            if (ch.c == U'\n') {
                next = i + 1;
                break;
            }
            // With a width of 50 and advances of 10, "aaa bbb" overflows at its sixth character
            // and breaks at the space, giving "aaa" and "bbb". Requiring i > begin puts at least
            // one character on a line, or a box narrower than a glyph would loop forever. Spaces
            // may hang over the edge.
            if (x + ch.advance > width && i > begin && ch.c != U' ') {
                if (lastSpace != SIZE_MAX) {
                    i = lastSpace;  // the space goes; the word moves down
                    next = lastSpace + 1;
                } else {
                    next = i;
                }
                break;
            }
            if (ch.c == U' ') lastSpace = i;
            x += ch.advance;
        }
        line.end = i;
        // Measured again from the final range, because x may include the part of a word that has
        // just moved down.
        for (size_t k = line.begin; k < line.end; ++k) {
            line.width += chars_[k].advance;
            if (chars_[k].pixelSize != basePixelSize) {
                const FontMetrics m = atlas.Metrics(chars_[k].pixelSize, chars_[k].style);
                line.ascender = std::max(line.ascender, m.ascender);
                line.height = std::max(line.height, m.lineHeight);
            }
        }
        // Trailing spaces take no room at the line's end.
        for (size_t k = line.end; k > line.begin && chars_[k - 1].c == U' '; --k)
            line.width -= chars_[k - 1].advance;
        lines_.push_back(line);
        if (next > chars_.size()) break;
        begin = next;
    }
}

void TextLayout::Layout(const TextBlock& block, FontAtlas& atlas, std::vector<PlacedGlyph>& out) {
    out.clear();
    if (!atlas.ok() || block.text.empty()) return;
    Parse(block);
    // The size is computed as in Parse, so characters outside size tags compare equal to the base
    // size in BreakLines.
    BreakLines(block.box.x, atlas, PixelSize(block.fontSize * block.scale));

    float total = 0.0f;
    for (const Line& l : lines_) total += l.height;
    // The nine alignments count row by row from the upper left: 5 gives row 1 and column 2, middle
    // right.
    const int anchor = static_cast<int>(block.alignment);
    const int row = anchor / 3;     // 0 upper, 1 middle, 2 lower
    const int column = anchor % 3;  // 0 left, 1 centre, 2 right
    // The top edge of the first line. With a box 100 high and 40 of text it is 100, 70 or 40, and
    // the lower case ends exactly at 0. Text taller than the box spills out rather than being cut.
    float top = row == 0 ? block.box.y : row == 1 ? (block.box.y + total) * 0.5f : total;
    for (const Line& l : lines_) {
        float x = column == 0   ? 0.0f
                  : column == 1 ? (block.box.x - l.width) * 0.5f
                                : block.box.x - l.width;
        // Whole pixels keep the glyphs sharp.
        x = std::round(x);
        const float baseline = std::round(top - l.ascender);
        for (size_t k = l.begin; k < l.end; ++k) {
            const StyledChar& ch = chars_[k];
            // A glyph without pixels, such as a space, gets no quad but still moves x along below.
            if (const Glyph* g = atlas.Find(ch.c, ch.pixelSize, ch.style); g && g->size.x > 0) {
                PlacedGlyph p;
                // bearing.y is the height of the glyph's top above the baseline: with 10 and a
                // glyph 12 high, the quad runs from 2 below the baseline to 10 above it.
                p.min = {x + static_cast<float>(g->bearing.x),
                         baseline + static_cast<float>(g->bearing.y - g->size.y)};
                p.max = p.min + glm::vec2(g->size);
                p.uvMin = g->uvMin;
                p.uvMax = g->uvMax;
                p.color = ch.color;
                out.push_back(p);
            }
            x += ch.advance;
        }
        top -= l.height;
    }
}

}  // namespace trackside::render
