#include "engine/ui/KeepClearOfReserved.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/ReservedSpace.h"
#include "engine/ui/Selectable.h"

namespace trackside::engine {

TRACKSIDE_TYPE(KeepClearOfReserved, Behaviour) {
    t.Field("margin", &KeepClearOfReserved::margin);
}

namespace {

constexpr float kPixelTolerance = 0.01f;

bool Fills(const RectTransform& rect) {
    return rect.anchorMin() == glm::vec2(0.0f) && rect.anchorMax() == glm::vec2(1.0f) &&
           rect.sizeDelta() == glm::vec2(0.0f) && rect.anchoredPosition() == glm::vec2(0.0f);
}

// A child that moves with the content: a UI object that does not fill the dialog.
RectTransform* ContentRect(const Transform& child) {
    auto* rect = child.gameObject().GetComponent<RectTransform>();
    return rect && !Fills(*rect) ? rect : nullptr;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool HasArea(const Rect& r) {
    return r.max.x > r.min.x && r.max.y > r.min.y;
}

// The least move along one axis that takes [low, high] inside [from, to] (it fits).
float ShiftInto(float low, float high, float from, float to) {
    if (low < from) return from - low;
    if (high > to) return to - high;
    return 0.0f;
}

// Draws the controls' rectangle into `area`: moved only when it fits, else also scaled down
// about its centre.
struct Fitted {
    float scale;
    glm::vec2 offset;
    float moved;  // pixels the controls' centre travels
};
Fitted FitInto(const Rect& controls, const Rect& area) {
    const glm::vec2 size = controls.size();
    const glm::vec2 room = area.size();
    const float scale = std::min(
        {1.0f, size.x > 0.0f ? room.x / size.x : 1.0f, size.y > 0.0f ? room.y / size.y : 1.0f});
    const glm::vec2 centre = controls.center();
    const glm::vec2 half = size * scale * 0.5f;
    const glm::vec2 shift(ShiftInto(centre.x - half.x, centre.x + half.x, area.min.x, area.max.x),
                          ShiftInto(centre.y - half.y, centre.y + half.y, area.min.y, area.max.y));
    // x' = scale * (x - centre) + centre + shift
    return {scale, (1.0f - scale) * centre + shift, glm::length(shift)};
}

bool Better(const Fitted& a, const Fitted& b) {
    if (a.scale != b.scale) return a.scale > b.scale;
    return a.moved < b.moved;
}

void VisitControls(const Transform& node, auto&& visit) {
    if (!node.gameObject().activeInHierarchy()) return;
    if (node.gameObject().GetComponent<Selectable>())
        if (const auto* rect = node.gameObject().GetComponent<RectTransform>())
            visit(rect->ScreenBounds());
    for (const Transform* child : node.Children()) VisitControls(*child, visit);
}

}  // namespace

void KeepClearOfReserved::OnEnable() {
    Fit();
}

void KeepClearOfReserved::OnDisable() {
    PutBack();
}

void KeepClearOfReserved::LateUpdate() {
    Fit();
}

void KeepClearOfReserved::Fit() {
    world().Service<ReservedSpaces>().ShownRects(reserved_);
    const auto* own = gameObject().GetComponent<RectTransform>();
    Rect controls;
    if (reserved_.empty() || !own || !HomeBoundsOfControls(controls)) {
        PutBack();
        return;
    }
    Apply(Choose(controls, own->ScreenBounds()));
}

const KeepClearOfReserved::Moved* KeepClearOfReserved::MovedEntry(const RectTransform& rect) const {
    for (const Moved& m : moved_)
        if (m.rect.Get() == &rect) return &m;
    return nullptr;
}

bool KeepClearOfReserved::HomeBoundsOfControls(Rect& bounds) const {
    const float unit = transform().lossyScale().x;  // screen pixels per unit of the content
    bool any = false;
    for (const Transform* child : transform().Children()) {
        const RectTransform* rect = ContentRect(*child);
        if (!rect) continue;
        // Where this child's controls lie at home, from where they lie now.
        const glm::vec2 now(child->position());
        glm::vec2 home = now;
        float scaled = 1.0f;
        if (const Moved* m = MovedEntry(*rect)) {
            home = now - (rect->anchoredPosition() - m->homeAnchored) * unit;
            scaled = m->homeScale.x != 0.0f ? child->localScale().x / m->homeScale.x : 1.0f;
        }
        VisitControls(*child, [&](const Rect& r) {
            const Rect atHome{home + (r.min - now) / scaled, home + (r.max - now) / scaled};
            bounds = any ? Rect{glm::min(bounds.min, atHome.min), glm::max(bounds.max, atHome.max)}
                         : atHome;
            any = true;
        });
    }
    return any;
}

KeepClearOfReserved::Placement KeepClearOfReserved::Choose(const Rect& controls,
                                                           const Rect& area) const {
    // Each reserved rectangle in the way cuts the room down to one side of it: the side where
    // the controls fit best.
    Rect room = area;
    for (const Rect& space : reserved_) {
        const Rect reserved{space.min - margin, space.max + margin};
        if (!Overlap(reserved, room)) continue;
        const Rect sides[] = {
            {room.min, {room.max.x, reserved.min.y}},  // below
            {{room.min.x, reserved.max.y}, room.max},  // above
            {room.min, {reserved.min.x, room.max.y}},  // left
            {{reserved.max.x, room.min.y}, room.max},  // right
        };
        const Rect* best = nullptr;
        Fitted bestFit{};
        for (const Rect& side : sides) {
            if (!HasArea(side)) continue;
            const Fitted fit = FitInto(controls, side);
            if (!best || Better(fit, bestFit)) {
                best = &side;
                bestFit = fit;
            }
        }
        if (!best) return applied_;  // reserved all over: leave the dialog as it is
        room = *best;
    }
    const Fitted fit = FitInto(controls, room);
    return {fit.scale, fit.offset};
}

void KeepClearOfReserved::Apply(const Placement& placement) {
    if (std::abs(placement.scale - applied_.scale) < 1e-4f &&
        glm::length(placement.offset - applied_.offset) < kPixelTolerance)
        return;
    if (std::abs(placement.scale - 1.0f) < 1e-4f &&
        glm::length(placement.offset) < kPixelTolerance) {
        PutBack();
        return;
    }
    if (moved_.empty()) {
        for (Transform* child : transform().Children())
            if (RectTransform* rect = ContentRect(*child))
                moved_.push_back({rect, rect->anchoredPosition(), child->localScale()});
    }
    const float unit = transform().lossyScale().x;
    if (unit == 0.0f) return;
    for (const Moved& m : moved_) {
        RectTransform* rect = m.rect.Get();
        if (!rect) continue;
        const glm::vec2 home = glm::vec2(rect->transform().position()) -
                               (rect->anchoredPosition() - m.homeAnchored) * unit;
        const glm::vec2 placed = placement.scale * home + placement.offset;
        rect->transform().SetLocalScale(m.homeScale *
                                        glm::vec3(placement.scale, placement.scale, 1.0f));
        rect->SetAnchoredPosition(m.homeAnchored + (placed - home) / unit);
    }
    applied_ = placement;
}

void KeepClearOfReserved::PutBack() {
    for (const Moved& m : moved_) {
        if (RectTransform* rect = m.rect.Get()) {
            rect->transform().SetLocalScale(m.homeScale);
            rect->SetAnchoredPosition(m.homeAnchored);
        }
    }
    moved_.clear();
    applied_ = {};
}

}  // namespace trackside::engine
