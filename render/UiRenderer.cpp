/*
 * Turns the active UI tree of each root canvas into one list of triangles and draws that list with
 * a single GL call. UiBuilder walks a canvas's transforms parent first, passing the group alpha
 * down by value, and appends image, text and focus ring vertices in paint order, so later
 * triangles cover earlier ones. Images and glyphs share one vertex format; its kind field tells
 * the shader which it has. UiRenderer owns the GL objects and the font atlas that the builder also
 * refers to. In a frame the build has to come first, then the upload of changed atlas rows, then
 * the draw.
 */
#include "render/UiRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <glm/geometric.hpp>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "render/FontAtlas.h"
#include "render/GlProgram.h"
#include "render/Shaders.h"

namespace trackside::render {

namespace {

// The position in this array is the shape number that ShapeOf returns and AddImage writes into the
// vertices, so the order has to agree with the fragment shader. Index 0, the empty name, is the
// plain rectangle.
constexpr std::string_view kShapeNames[] = {"", "Circle", "RoundedRect", "Ring", "Triangle"};

// A rectangle on screen: its bottom-left corner and its two sides.
struct Frame {
    glm::vec2 origin;
    glm::vec2 across;  // bottom edge
    glm::vec2 up;      // left edge
    glm::vec2 size;    // pixels
    glm::vec2 At(glm::vec2 local) const { return origin + across * local.x + up * local.y; }
};

// Corner 0 is the origin, corner 1 ends the bottom edge and corner 3 the left edge. The sides are
// kept as vectors, so a turned rectangle keeps its slant and At() maps 0..1 coordinates onto it.
Frame FrameOf(const engine::RectTransform& rect) {
    const std::array<glm::vec2, 4> c = rect.ScreenCorners();
    Frame f{c[0], c[1] - c[0], c[3] - c[0], {glm::length(c[1] - c[0]), glm::length(c[3] - c[0])}};
    return f;
}

// Where a ray from the centre at `angle` (clockwise from up) leaves the unit square.
glm::vec2 SquareEdge(float angle) {
    const glm::vec2 d(std::sin(angle), std::cos(angle));
    // Dividing by the larger component stretches the ray until it meets a side. Angle 0 gives
    // (0.5, 1), the middle of the top; 45 degrees gives (1, 1), the top right corner.
    return glm::vec2(0.5f) + d * (0.5f / std::max(std::abs(d.x), std::abs(d.y)));
}

}  // namespace

int UiBuilder::ShapeOf(const std::string& sprite) {
    for (size_t i = 0; i < std::size(kShapeNames); ++i)
        if (kShapeNames[i] == sprite) return static_cast<int>(i);
    // Remembers each unknown name, so an image that is rebuilt every frame logs its warning once
    // and not once per frame.
    if (std::find(unknownSprites_.begin(), unknownSprites_.end(), sprite) ==
        unknownSprites_.end()) {
        unknownSprites_.push_back(sprite);
        engine::Log::Warning("Image sprite \"" + sprite +
                             "\" is not a built-in shape (Circle, RoundedRect, Ring, Triangle): "
                             "drawn as a rectangle");
    }
    return 0;
}

void UiBuilder::Build(const std::vector<engine::Canvas*>& rootCanvases,
                      const engine::Selectable* focused) {
    vertices_.clear();
    atlas_.BeginFrame();
    const engine::Transform* focusedCanvas = nullptr;
    if (focused) {
        // Climbs to the top without stopping at the first match, so the outermost root canvas
        // above the focused control is the one kept.
        for (const engine::Transform* t = &focused->transform(); t; t = t->parent())
            if (const auto* c = t->gameObject().GetComponent<engine::Canvas>();
                c && c->isRootCanvas())
                focusedCanvas = t;
    }
    for (const engine::Canvas* canvas : rootCanvases) {
        Node(canvas->transform(), 1.0f);
        // The ring goes in right after its own canvas's triangles: above everything in that
        // canvas, yet below the canvases that come later in the list.
        if (&canvas->transform() != focusedCanvas) continue;
        if (const auto* rect = focused->gameObject().GetComponent<engine::RectTransform>())
            AddFocusRing(*rect);
    }
}

void UiBuilder::AddFocusRing(const engine::RectTransform& rect) {
    // A gold frame just outside the control, whatever its own colours, so the keyboard's place
    // is always seen.
    constexpr float kPixels = 4.0f;
    constexpr glm::vec4 kColour{1.0f, 0.78f, 0.1f, 1.0f};
    const Frame f = FrameOf(rect);
    if (f.size.x <= 0.0f || f.size.y <= 0.0f) return;
    // Dividing by the size keeps the ring equally thick on all sides. For a control of 200 by 50
    // pixels e is (0.02, 0.08), which is 4 pixels either way. The check above keeps a zero size
    // out of this division.
    const glm::vec2 e = kPixels / f.size;  // the ring's width in the control's own units
    auto quad = [&](glm::vec2 lo, glm::vec2 hi) {
        auto vertex = [&](glm::vec2 local) {
            return UiVertex{f.At(local), {0, 0}, kColour, local, f.size, {0, 0}};
        };
        const UiVertex a = vertex(lo), b = vertex({hi.x, lo.y}), c = vertex(hi),
                       d = vertex({lo.x, hi.y});
        vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
    };
    // The bottom and top bars reach past both ends and so fill the corners; the side bars cover
    // only the control's own height, so no two bars overlap.
    quad({-e.x, -e.y}, {1.0f + e.x, 0.0f});        // bottom
    quad({-e.x, 1.0f}, {1.0f + e.x, 1.0f + e.y});  // top
    quad({-e.x, 0.0f}, {0.0f, 1.0f});              // left
    quad({1.0f, 0.0f}, {1.0f + e.x, 1.0f});        // right
}

void UiBuilder::Node(const engine::Transform& node, float alpha) {
    const engine::GameObject& object = node.gameObject();
    // An inactive object or a disabled canvas hides its whole subtree, while a disabled graphic
    // further down is skipped alone and the children are still visited.
    if (!object.activeInHierarchy()) return;
    if (const auto* canvas = object.GetComponent<engine::Canvas>(); canvas && !canvas->enabled())
        return;
    if (const auto* group = object.GetComponent<engine::CanvasGroup>(); group && group->enabled())
        alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
    for (const auto& c : object.Components()) {
        if (!c->enabled()) continue;
        if (const auto* image = dynamic_cast<const engine::Image*>(c.get()))
            AddImage(*image, alpha);
        else if (const auto* text = dynamic_cast<const engine::Text*>(c.get()))
            AddText(*text, alpha);
    }
    for (const engine::Transform* child : node.Children()) Node(*child, alpha);
}

void UiBuilder::AddImage(const engine::Image& image, float alpha) {
    const auto* rect = image.gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    glm::vec4 colour = image.color * image.tint;
    colour.a *= alpha;
    // An invisible image adds no vertices. Leaving before ShapeOf also means that its sprite name
    // is not looked up or logged while it is invisible.
    if (colour.a <= 0.0f) return;
    const Frame f = FrameOf(*rect);
    const auto shape = static_cast<float>(ShapeOf(image.sprite));
    auto vertex = [&](glm::vec2 local) {
        // The local coordinate and the full rectangle's size go with each vertex, so a partly
        // filled image is cut off and not squeezed: at a horizontal fill of 0.25, local x runs
        // from 0 to 0.25 of the same shape.
        return UiVertex{f.At(local), {0, 0}, colour, local, f.size, {0, shape}};
    };
    auto quad = [&](glm::vec2 lo, glm::vec2 hi) {
        const UiVertex a = vertex(lo), b = vertex({hi.x, lo.y}), c = vertex(hi),
                       d = vertex({lo.x, hi.y});
        vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
    };
    const float fill = image.type == engine::ImageType::Filled ? image.fillAmount() : 1.0f;
    if (fill <= 0.0f) return;
    if (fill >= 1.0f) return quad({0, 0}, {1, 1});
    switch (image.fillMethod) {
        case engine::FillMethod::Horizontal:
            return quad({0, 0}, {fill, 1});
        case engine::FillMethod::Vertical:
            return quad({0, 0}, {1, fill});
        case engine::FillMethod::Radial: {
            // A fan from the centre, clockwise from the top; the square's corners (every 45
            // degrees, from the top) are vertices so that the edges stay straight.
            const float end = fill * 2.0f * std::numbers::pi_v<float>;
            const float step = std::numbers::pi_v<float> / 4.0f;
            const UiVertex centre = vertex({0.5f, 0.5f});
            float from = 0.0f;
            while (from < end) {
                // Next corner after `from`, or the end if that is nearer. Adding 0.5 before the
                // floor rounds to the nearest corner, so a rounding error in `from` cannot select
                // the same corner twice and stall the loop. A fill of 0.3 ends at 108 degrees and
                // gives three triangles: 0 to 45, 45 to 90 and 90 to 108.
                const float to = std::min(end, (std::floor(from / step + 0.5f) + 1.0f) * step);
                vertices_.insert(vertices_.end(),
                                 {centre, vertex(SquareEdge(from)), vertex(SquareEdge(to))});
                from = to;
            }
            return;
        }
    }
}

void UiBuilder::AddText(const engine::Text& text, float alpha) {
    const auto* rect = text.gameObject().GetComponent<engine::RectTransform>();
    if (!rect || text.text.empty()) return;
    // The group alpha enters through the tint, and the label's own colour goes to the layout
    // separately, so that colour tags can replace the one without losing the other.
    const glm::vec4 tint = text.tint * glm::vec4(1.0f, 1.0f, 1.0f, alpha);
    if (text.color.a * tint.a <= 0.0f) return;
    const Frame f = FrameOf(*rect);
    const float width = rect->rect().size().x;
    TextBlock block;
    block.text = text.text;
    block.richText = text.richText;
    block.fontSize = static_cast<float>(text.fontSize);
    // Pixels per canvas unit, measured from the rectangle itself: 200 units wide and 400 pixels on
    // screen gives 2, so a font size of 14 is laid out at 28 pixels. A rectangle without width
    // falls back to 1 to avoid dividing by zero.
    block.scale = width > 0.0f ? f.size.x / width : 1.0f;
    block.alignment = text.alignment;
    block.box = f.size;
    block.color = text.color;
    layout_.Layout(block, atlas_, glyphs_);
    // The layout answers in pixels, so the sides are reduced to unit vectors here; glyphs then
    // follow a turned rectangle. A side of zero length has no direction and takes the screen's
    // axis.
    const glm::vec2 across = f.size.x > 0.0f ? f.across / f.size.x : glm::vec2(1, 0);
    const glm::vec2 up = f.size.y > 0.0f ? f.up / f.size.y : glm::vec2(0, 1);
    for (const PlacedGlyph& g : glyphs_) {
        // Rich-text colours too take the label's tint and the groups' alpha.
        const glm::vec4 c = g.color * tint;
        auto vertex = [&](glm::vec2 p, glm::vec2 uv) {
            // A kind of 1 marks a glyph. The local and size fields serve shapes and stay zero.
            return UiVertex{f.origin + across * p.x + up * p.y, uv, c, {0, 0}, {0, 0}, {1, 0}};
        };
        // Atlas rows run top down, so the glyph's top takes the atlas's smaller v.
        const UiVertex a = vertex(g.min, {g.uvMin.x, g.uvMax.y});
        const UiVertex b = vertex({g.max.x, g.min.y}, g.uvMax);
        const UiVertex cc = vertex(g.max, {g.uvMax.x, g.uvMin.y});
        const UiVertex d = vertex({g.min.x, g.max.y}, g.uvMin);
        vertices_.insert(vertices_.end(), {a, b, cc, a, cc, d});
    }
}

// The builder keeps a reference to the atlas, so the atlas has to be created before it and outlive
// it; the order of the members in the class gives both. A current GL context is needed from here
// on.
UiRenderer::UiRenderer()
    : atlas_(std::make_unique<FontAtlas>(DefaultFontDir())),
      builder_(std::make_unique<UiBuilder>(*atlas_)),
      program_(std::make_unique<GlProgram>("ui", shaders::kUiVertex, shaders::kUiFragment)) {
    screenUniform_ = program_->Uniform("uScreen");
    // glUniform1i writes to the program in use, hence Use() first. Sampler value 0 matches the
    // GL_TEXTURE0 unit that Draw binds the atlas to.
    program_->Use();
    glUniform1i(program_->Uniform("uAtlas"), 0);

    glGenTextures(1, &atlasTexture_);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, FontAtlas::kSize, FontAtlas::kSize, 0, GL_RED,
                 GL_UNSIGNED_BYTE, atlas_->Pixels());
    // The default minifying filter expects mipmaps. With only level 0 uploaded, the texture would
    // be incomplete without this setting.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    // The row number becomes the attribute location, 0 to 5, so this order has to match the vertex
    // shader's inputs. A new UiVertex field needs a row here too.
    const struct {
        GLint size;
        size_t offset;
    } attributes[] = {{2, offsetof(UiVertex, position)}, {2, offsetof(UiVertex, uv)},
                      {4, offsetof(UiVertex, color)},    {2, offsetof(UiVertex, local)},
                      {2, offsetof(UiVertex, size)},     {2, offsetof(UiVertex, kind)}};
    for (GLuint i = 0; i < std::size(attributes); ++i) {
        glEnableVertexAttribArray(i);
        // Stores the buffer bound to GL_ARRAY_BUFFER in the vertex array, which is why vbo_ is
        // bound before the loop.
        glVertexAttribPointer(i, attributes[i].size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(attributes[i].offset));
    }
    glBindVertexArray(0);
}

// The GL context has to be current still: these names are deleted here, and the members are
// destroyed after this body.
UiRenderer::~UiRenderer() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteTextures(1, &atlasTexture_);
}

void UiRenderer::Draw(const std::vector<engine::Canvas*>& rootCanvases,
                      const engine::Selectable* focused, glm::ivec2 screen) {
    // Laying out text can put new glyphs into the atlas, so the build has to run before the
    // changed rows are fetched below; otherwise new glyphs would be drawn from old texels.
    builder_->Build(rootCanvases, focused);
    const std::vector<UiVertex>& vertices = builder_->vertices();
    if (vertices.empty()) return;

    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    int first = 0, end = 0;
    if (atlas_->TakeDirtyRows(first, end)) {
        // Atlas rows are one byte per pixel without padding, while GL assumes rows aligned to 4
        // bytes unless told otherwise.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Sends whole rows, `end` excluded: first 10 and end 14 upload four rows, starting 10 *
        // kSize bytes into the pixels.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, FontAtlas::kSize, end - first, GL_RED,
                        GL_UNSIGNED_BYTE,
                        atlas_->Pixels() + static_cast<size_t>(first) * FontAtlas::kSize);
    }

    glViewport(0, 0, screen.x, screen.y);
    glDisable(GL_DEPTH_TEST);
    // Quads and radial fans wind in opposite directions, so culling either face would lose some of
    // the triangles.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour blends by source alpha, but alpha itself adds up as coverage: 0.5 drawn over 0.5
    // gives 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_->Use();
    glUniform2f(screenUniform_, static_cast<float>(screen.x), static_cast<float>(screen.y));
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Growing to twice the need, 300 vertices to room for 600, keeps the buffer size steady while
    // the UI changes a little. It does not shrink again.
    if (vertices.size() > capacity_) capacity_ = vertices.size() * 2;
    // Passing null asks for fresh storage each frame, so the driver need not wait for a draw that
    // still reads the old contents. Only the used part is then written.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(UiVertex)), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)),
                    vertices.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glDisable(GL_BLEND);
}

}  // namespace trackside::render
