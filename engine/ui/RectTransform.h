#pragma once
// The layout of a UI object: where its rectangle sits inside its parent's. The object keeps its
// ordinary Transform; this component drives that transform's local x and y, so the world
// position of a UI object is its pivot in screen pixels (a root canvas spans the screen, see
// Canvas). Moving the transform directly (a tween, a joystick knob) is taken back into
// anchoredPosition at the next layout; rotation and scale stay the transform's own.
//
// Anchors are fractions of the parent's rectangle and the pivot a fraction of this one:
//   size  = parent size * (anchorMax - anchorMin) + sizeDelta
//   pivot = the anchors' rectangle at the pivot fraction + anchoredPosition
// Sizes and positions are in canvas units (screen pixels divided by the canvas scale factor).
#include <array>
#include <glm/vec2.hpp>

#include "engine/Component.h"

namespace trackside::engine {

struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

class RectTransform final : public Component {
    TRACKSIDE_REFLECTED(RectTransform)
  public:
    void Awake() override { Layout(); }

    const glm::vec2& anchorMin() const { return anchorMin_; }
    const glm::vec2& anchorMax() const { return anchorMax_; }
    const glm::vec2& pivot() const { return pivot_; }
    const glm::vec2& sizeDelta() const { return sizeDelta_; }
    glm::vec2 anchoredPosition() const;
    // Each setter lays out this object and the UI objects below it at once.
    void SetAnchorMin(glm::vec2 v);
    void SetAnchorMax(glm::vec2 v);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 v);
    void SetSizeDelta(glm::vec2 v);
    void SetAnchoredPosition(glm::vec2 v);

    // This rectangle relative to its pivot, in canvas units.
    Rect rect() const;
    // The same, given the rectangle of the parent.
    Rect RectIn(const Rect& parentRect) const;
    // Corners in screen pixels, counter-clockwise from the bottom left.
    std::array<glm::vec2, 4> ScreenCorners() const;
    // The screen-aligned rectangle around those corners, in screen pixels.
    Rect ScreenBounds() const;
    bool ContainsScreenPoint(glm::vec2 screenPoint) const;
    // A screen point in this rectangle's frame (canvas units, origin at the pivot).
    glm::vec2 ScreenToLocal(glm::vec2 screenPoint) const;

    // Brings this object's transform, and those of the UI objects below it, in line with the
    // layout fields. The canvas runs it over its whole tree every frame; it writes nothing
    // when nothing changed.
    void Layout();
    // Lays out the UI objects below `parent`, whose rectangle is `parentRect`.
    static void LayoutChildren(Transform& parent, const Rect& parentRect);
    // The rectangle a UI object lays its children out in (empty for a plain object).
    static Rect RectOf(const Transform& node);

  private:
    void LayoutIn(const Rect& parentRect);

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{100.0f};
    // What the last layout wrote, to tell moves of the transform by others from our own.
    glm::vec2 anchorReference_{0.0f};
    glm::vec2 writtenLocal_{0.0f};
    glm::vec2 writtenAnchored_{0.0f};
    bool laidOut_ = false;
};

}  // namespace trackside::engine
