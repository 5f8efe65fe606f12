#pragma once
// Draws the root canvases over the scene, lowest sorting order first; inside a canvas each
// object's graphics before its children, in sibling order. A graphic's colour is its colour
// times its tint (the state colours of controls) times the alpha of the CanvasGroups above it.
//
// Image sprites are built-in shapes drawn to fill the rectangle: "" (a plain rectangle),
// "Circle", "RoundedRect", "Ring" and "Triangle" (pointing up; turn the object for other ways).
// Another name draws a plain rectangle and is said once in the log.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "render/TextLayout.h"

namespace trackside::engine {
class Canvas;
class Image;
class RectTransform;
class Selectable;
class Text;
class Transform;
}  // namespace trackside::engine

namespace trackside::render {

class FontAtlas;
class GlProgram;

struct UiVertex {
    glm::vec2 position;  // screen pixels, origin bottom left
    glm::vec2 uv;        // in the font atlas
    glm::vec4 color;
    glm::vec2 local;  // 0..1 across the image's rectangle
    glm::vec2 size;   // of the image's rectangle, pixels
    glm::vec2 kind;   // 0 shape or 1 glyph; the shape
};

// Builds the triangles of one frame's UI; separate from drawing so that tests can read them.
class UiBuilder {
  public:
    explicit UiBuilder(FontAtlas& atlas) : atlas_(atlas) {}
    // `focused` (may be null) gets a ring drawn around it, above its own canvas's content.
    void Build(const std::vector<engine::Canvas*>& rootCanvases, const engine::Selectable* focused);
    const std::vector<UiVertex>& vertices() const { return vertices_; }

  private:
    void Node(const engine::Transform& node, float alpha);
    void AddImage(const engine::Image& image, float alpha);
    void AddText(const engine::Text& text, float alpha);
    void AddFocusRing(const engine::RectTransform& rect);
    int ShapeOf(const std::string& sprite);

    FontAtlas& atlas_;
    TextLayout layout_;
    std::vector<PlacedGlyph> glyphs_;
    std::vector<UiVertex> vertices_;
    std::vector<std::string> unknownSprites_;
};

class UiRenderer {
  public:
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Draws into the bound framebuffer of `screen` pixels.
    void Draw(const std::vector<engine::Canvas*>& rootCanvases, const engine::Selectable* focused,
              glm::ivec2 screen);

  private:
    std::unique_ptr<FontAtlas> atlas_;
    std::unique_ptr<UiBuilder> builder_;
    std::unique_ptr<GlProgram> program_;
    int screenUniform_ = -1;
    unsigned atlasTexture_ = 0;
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    size_t capacity_ = 0;
};

}  // namespace trackside::render
