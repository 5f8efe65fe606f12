/*
 * Turns anchors, pivot, size and anchored position into a local rectangle and a transform
 * position. Each setter stores its value and calls Layout, which refreshes the canvas for a root
 * canvas's object and otherwise places the object in its parent's rectangle; LayoutIn then goes on
 * down through the children. Rectangles are worked out anew on each query, while positions are
 * written to the transforms and remembered, so that a later move made directly on a transform can
 * be told apart.
 */
#include "engine/ui/RectTransform.h"

#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"

namespace trackside::engine {

TRACKSIDE_TYPE(RectTransform, Component) {
    t.Field("anchorMin", &RectTransform::anchorMin_);
    t.Field("anchorMax", &RectTransform::anchorMax_);
    t.Field("pivot", &RectTransform::pivot_);
    t.Field("anchoredPosition", &RectTransform::anchoredPosition_);
    t.Field("sizeDelta", &RectTransform::sizeDelta_);
}

namespace {

Canvas* RootCanvasOn(const Transform& node) {
    Canvas* canvas = node.gameObject().GetComponent<Canvas>();
    return canvas && canvas->isRootCanvas() ? canvas : nullptr;
}

bool InsideCanvas(const Transform& node) {
    for (const Transform* t = node.parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return true;
    return false;
}

}  // namespace

Rect RectTransform::RectOf(const Transform& node) {
    if (Canvas* canvas = RootCanvasOn(node)) return canvas->rect();
    if (auto* rt = node.gameObject().GetComponent<RectTransform>()) return rt->rect();
    // A parent without a rectangle counts as an empty one at its origin, so anchors add nothing
    // and sizeDelta alone gives the size.
    return {};
}

Rect RectTransform::rect() const {
    if (Canvas* canvas = RootCanvasOn(transform())) return canvas->rect();
    const Transform* parent = transform().parent();
    return RectIn(parent ? RectOf(*parent) : Rect{});
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
    // Parent width 200, anchors 0.25 to 0.75 and sizeDelta -10 give width 90; pivot 0.5 then puts
    // min at -45, which keeps the pivot at the local origin.
    const glm::vec2 size = parentRect.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    const glm::vec2 min = -pivot_ * size;
    return {min, min + size};
}

glm::vec2 RectTransform::anchoredPosition() const {
    // A move of the transform since the last layout is a move of the anchored position.
    const glm::vec2 local(transform().localPosition());
    // An anchored position changed since the last layout wins over a moved transform.
    if (laidOut_ && local != writtenLocal_ && anchoredPosition_ == writtenAnchored_)
        return local - anchorReference_;
    return anchoredPosition_;
}

void RectTransform::SetAnchorMin(glm::vec2 v) {
    anchorMin_ = v;
    Layout();
}

void RectTransform::SetAnchorMax(glm::vec2 v) {
    anchorMax_ = v;
    Layout();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Layout();
}

void RectTransform::SetPivot(glm::vec2 v) {
    pivot_ = v;
    Layout();
}

void RectTransform::SetSizeDelta(glm::vec2 v) {
    sizeDelta_ = v;
    Layout();
}

void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    anchoredPosition_ = v;
    Layout();
}

std::array<glm::vec2, 4> RectTransform::ScreenCorners() const {
    const Rect r = rect();
    const glm::mat4 m = transform().localToWorldMatrix();
    const glm::vec2 local[4] = {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
    std::array<glm::vec2, 4> out;
    for (int i = 0; i < 4; ++i) out[i] = glm::vec2(m * glm::vec4(local[i], 0.0f, 1.0f));
    return out;
}

Rect RectTransform::ScreenBounds() const {
    const std::array<glm::vec2, 4> corners = ScreenCorners();
    Rect bounds{corners[0], corners[0]};
    // Under rotation any corner can be the extreme one, so all four are compared.
    for (const glm::vec2& c : corners) {
        bounds.min = glm::min(bounds.min, c);
        bounds.max = glm::max(bounds.max, c);
    }
    return bounds;
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screenPoint) const {
    return glm::vec2(transform().worldToLocalMatrix() * glm::vec4(screenPoint, 0.0f, 1.0f));
}

void RectTransform::Layout() {
    Transform& t = transform();
    if (Canvas* canvas = RootCanvasOn(t)) {
        canvas->Refresh();
        return;
    }
    // Outside a canvas nothing is laid out; the canvas does it once the object is put under one.
    if (!InsideCanvas(t)) return;
    // InsideCanvas found an ancestor, so the parent is not null here.
    LayoutIn(RectOf(*t.parent()));
}

void RectTransform::LayoutIn(const Rect& parentRect) {
    Transform& t = transform();
    const glm::vec3 local = t.localPosition();
    // Must run before anchorReference_ is replaced: with reference 100 and x moved from 120 to
    // 130, the anchored x becomes 30, and the move survives a resize of the parent.
    if (laidOut_ && glm::vec2(local) != writtenLocal_ && anchoredPosition_ == writtenAnchored_)
        anchoredPosition_ = glm::vec2(local) - anchorReference_;
    const glm::vec2 anchorLow = parentRect.min + parentRect.size() * anchorMin_;
    const glm::vec2 anchorHigh = parentRect.min + parentRect.size() * anchorMax_;
    anchorReference_ = anchorLow + (anchorHigh - anchorLow) * pivot_;
    const glm::vec2 target = anchorReference_ + anchoredPosition_;
    // Depth is kept, and a transform already in place is not written.
    if (glm::vec2(local) != target) t.SetLocalPosition({target, local.z});
    writtenLocal_ = target;
    writtenAnchored_ = anchoredPosition_;
    laidOut_ = true;
    LayoutChildren(t, RectIn(parentRect));
}

void RectTransform::LayoutChildren(Transform& parent, const Rect& parentRect) {
    for (Transform* child : parent.Children()) {
        if (auto* rt = child->gameObject().GetComponent<RectTransform>())
            rt->LayoutIn(parentRect);
        else
            LayoutChildren(*child, Rect{});
    }
}

}  // namespace trackside::engine
