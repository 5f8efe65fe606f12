/*
 * Rasterises glyphs on demand into a picture of one byte per pixel and caches them by character,
 * size and style. Find renders a new glyph and has Place reserve its spot, while the touched rows
 * gather until TakeDirtyRows reports them for upload. Once Place fails, cached glyphs are still
 * served but new ones are refused until BeginFrame wipes the picture. BeginFrame therefore belongs
 * before a frame's first Find, as it invalidates earlier glyph pointers and texture coordinates.
 */
#include "render/FontAtlas.h"

#include <ft2build.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include FT_FREETYPE_H

#include "engine/Log.h"

namespace trackside::render {

namespace {

// Indexed by the FontStyle bits: 1 is bold, 2 is oblique and 3 is both.
constexpr const char* kFaceFiles[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf",
                                       "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"};
constexpr int kMaxPixelSize = 256;

FT_Face AsFace(void* f) {
    return static_cast<FT_Face>(f);
}

}  // namespace

std::filesystem::path DefaultFontDir() {
    // A variable that is set but empty counts as unset.
    if (const char* dir = std::getenv("TRACKSIDE_FONTS"); dir && *dir) return dir;
    return "/usr/share/fonts/truetype/dejavu";
}

FontAtlas::FontAtlas(const std::filesystem::path& fontDir)
    : pixels_(static_cast<size_t>(kSize) * kSize, 0) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        engine::Log::Error("Text is not drawn: FreeType did not start");
        return;
    }
    library_ = library;
    for (int style = 0; style < 4; ++style) {
        const std::string file = (fontDir / kFaceFiles[style]).string();
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.c_str(), 0, &face) == 0) faces_[style] = face;
    }
    if (!faces_[kRegular])
        engine::Log::Error("Text is not drawn: no font at " +
                           (fontDir / kFaceFiles[kRegular]).string() +
                           " (install the package fonts-dejavu-core)");
}

FontAtlas::~FontAtlas() {
    // Faces go before the library, because closing the library destroys the faces it still owns.
    for (void* f : faces_)
        if (f) FT_Done_Face(AsFace(f));
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

// A missing styled face falls back to the regular one.
int FontAtlas::FaceIndex(int style) const {
    return faces_[style] ? style : kRegular;
}

bool FontAtlas::SetSize(int pixelSize, int face) {
    // The initial 0 never matches, since callers clamp the size to at least 1.
    if (currentSize_[face] == pixelSize) return true;
    if (FT_Set_Pixel_Sizes(AsFace(faces_[face]), 0, static_cast<FT_UInt>(pixelSize)) != 0)
        return false;
    currentSize_[face] = pixelSize;
    return true;
}

FontMetrics FontAtlas::Metrics(int pixelSize, int style) {
    if (!ok()) return {};
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const auto key = static_cast<std::uint32_t>(pixelSize << 2 | style);
    if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
    const int face = FaceIndex(style);
    if (!SetSize(pixelSize, face)) return {};
    // Belongs to the face's current size, so it is read only after SetSize. FreeType counts in
    // 1/64 pixel: 832 means 13 pixels.
    const FT_Size_Metrics& m = AsFace(faces_[face])->size->metrics;
    FontMetrics out{static_cast<float>(m.ascender) / 64.0f, static_cast<float>(m.height) / 64.0f};
    metrics_.emplace(key, out);
    return out;
}

// Fills shelves from left to right with a one-pixel gap, so neighbours do not touch. After a 10 by
// 12 glyph at (1, 1) the next goes to (12, 1), and a new shelf would start at y = 1 + 12 + 1 = 14.
bool FontAtlas::Place(int width, int height, glm::ivec2& at) {
    if (width + 2 > kSize || height + 2 > kSize) return false;
    if (shelfX_ + width + 1 > kSize) {
        shelfY_ += shelfHeight_ + 1;
        shelfX_ = 1;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height + 1 > kSize) return false;
    at = {shelfX_, shelfY_};
    shelfX_ += width + 1;
    shelfHeight_ = std::max(shelfHeight_, height);
    return true;
}

const Glyph* FontAtlas::Find(char32_t c, int pixelSize, int style) {
    if (!ok()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    // The style takes the lowest two bits and the size the bits above. The largest pair, 256 << 2
    // | 3 = 1027, stays below bit 16, where the character starts.
    const std::uint64_t key = static_cast<std::uint64_t>(c) << 16 |
                              static_cast<std::uint64_t>(pixelSize) << 2 |
                              static_cast<std::uint64_t>(style);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    if (full_) return nullptr;
    const int index = FaceIndex(style);
    if (!SetSize(pixelSize, index)) return nullptr;
    FT_Face face = AsFace(faces_[index]);
    // If the character cannot be loaded, the replacement character is drawn and cached under the
    // requested one's key.
    if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0 &&
        FT_Load_Char(face, U'\uFFFD', FT_LOAD_RENDER) != 0)
        return nullptr;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    Glyph g;
    g.size = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
    g.bearing = {slot->bitmap_left, slot->bitmap_top};
    g.advance = static_cast<float>(slot->advance.x) / 64.0f;
    glm::ivec2 at{0};
    // A blank such as a space has no bitmap and takes no room, but is still cached for its
    // advance.
    if (g.size.x > 0 && g.size.y > 0) {
        if (!Place(g.size.x, g.size.y, at)) {
            full_ = true;
            return nullptr;
        }
        // Copied row by row, as FreeType's rows are pitch bytes apart, which can be more than the
        // width.
        for (int row = 0; row < g.size.y; ++row)
            std::memcpy(
                &pixels_[static_cast<size_t>(at.y + row) * kSize + static_cast<size_t>(at.x)],
                bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch,
                static_cast<size_t>(g.size.x));
        dirtyFirst_ = std::min(dirtyFirst_, at.y);
        dirtyEnd_ = std::max(dirtyEnd_, at.y + g.size.y);
    }
    g.uvMin = glm::vec2(at) / static_cast<float>(kSize);
    g.uvMax = glm::vec2(at + g.size) / static_cast<float>(kSize);
    // The map keeps its elements in place as it grows, so the pointer holds until BeginFrame
    // clears it.
    return &glyphs_.emplace(key, g).first->second;
}

void FontAtlas::BeginFrame() {
    if (!full_) return;
    full_ = false;
    glyphs_.clear();
    std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
    shelfX_ = shelfY_ = 1;
    shelfHeight_ = 0;
    // The whole picture is marked as changed so that the wiped rows are uploaded too. The metrics
    // stay, as they do not depend on the atlas.
    dirtyFirst_ = 0;
    dirtyEnd_ = kSize;
}

bool FontAtlas::TakeDirtyRows(int& first, int& end) {
    if (dirtyFirst_ >= dirtyEnd_) return false;
    first = dirtyFirst_;
    end = dirtyEnd_;
    // first = kSize with end = 0 means nothing changed, and lets the min and max in Find take the
    // next glyph's rows as they are.
    dirtyFirst_ = kSize;
    dirtyEnd_ = 0;
    return true;
}

}  // namespace trackside::render
