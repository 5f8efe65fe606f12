#pragma once
// Glyphs of the DejaVu Sans faces (regular, bold, oblique, bold oblique) rasterised with
// FreeType on first use into one greyscale atlas picture. When the picture is full, the glyphs
// that do not fit are left out for that frame and the atlas starts over at the next.
#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <unordered_map>
#include <vector>

namespace trackside::render {

enum FontStyle : int { kRegular = 0, kBold = 1, kItalic = 2 };

struct Glyph {
    glm::ivec2 size{0};     // pixels
    glm::ivec2 bearing{0};  // from the pen position to the top left, y up
    float advance = 0.0f;   // pixels
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
};

struct FontMetrics {
    float ascender = 0.0f;  // above the baseline, pixels
    float lineHeight = 0.0f;
};

// Where the DejaVu fonts are installed (package fonts-dejavu-core), or $TRACKSIDE_FONTS.
std::filesystem::path DefaultFontDir();

class FontAtlas {
  public:
    static constexpr int kSize = 2048;

    // Without the regular face every text is left out (and said once in the log).
    explicit FontAtlas(const std::filesystem::path& fontDir);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    bool ok() const { return faces_[kRegular] != nullptr; }
    // nullptr when there is no font or the atlas is full.
    const Glyph* Find(char32_t c, int pixelSize, int style);
    FontMetrics Metrics(int pixelSize, int style);

    // Starts over when the atlas filled up during the last frame.
    void BeginFrame();
    const std::uint8_t* Pixels() const { return pixels_.data(); }
    // The rows written since the last call: [first, end); false when none.
    bool TakeDirtyRows(int& first, int& end);

  private:
    int FaceIndex(int style) const;
    bool SetSize(int pixelSize, int face);
    bool Place(int width, int height, glm::ivec2& at);

    void* library_ = nullptr;
    void* faces_[4] = {};
    int currentSize_[4] = {};  // per face, pixels
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::unordered_map<std::uint32_t, FontMetrics> metrics_;
    std::vector<std::uint8_t> pixels_;
    int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
    int dirtyFirst_ = kSize, dirtyEnd_ = 0;
    bool full_ = false;
};

}  // namespace trackside::render
