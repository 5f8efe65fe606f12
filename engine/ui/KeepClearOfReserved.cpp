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
// Content never shrinks below this much of its size.
constexpr float kSmallestScale = 0.25f;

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

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

bool HasArea(const Rect& r) {
    return r.max.x > r.min.x && r.max.y > r.min.y;
}

// A placement of the dialog's content: x' = scale * (x - centre) + centre + shift, about the
// centre of its controls.
struct Fitted {
    float scale = 1.0f;
    glm::vec2 offset{0.0f};  // x' = scale * x + offset
    float moved = 0.0f;      // pixels the controls' centre travels
    bool fits = false;
};

// The shifts along one axis that keep the scaled controls inside [roomLow, roomHigh] and the
// scaled content inside [areaLow, areaHigh]: the one nearest to none, when there is one.
bool ShiftOnAxis(float scale, float centre, float controlLow, float controlHigh, float contentLow,
                 float contentHigh, float roomLow, float roomHigh, float areaLow, float areaHigh,
                 float& shift) {
    auto placed = [&](float x) { return scale * (x - centre) + centre; };
    const float low = std::max(roomLow - placed(controlLow), areaLow - placed(contentLow));
    const float high = std::min(roomHigh - placed(controlHigh), areaHigh - placed(contentHigh));
    if (low > high + kPixelTolerance) return false;
    shift = std::clamp(0.0f, low, std::max(low, high));
    return true;
}

Fitted PlaceAt(float scale, const Rect& controls, const Rect& content, const Rect& room,
               const Rect& area) {
    const glm::vec2 centre = controls.center();
    glm::vec2 shift(0.0f);
    Fitted f;
    f.scale = scale;
    f.fits = ShiftOnAxis(scale, centre.x, controls.min.x, controls.max.x, content.min.x,
                         content.max.x, room.min.x, room.max.x, area.min.x, area.max.x, shift.x) &&
             ShiftOnAxis(scale, centre.y, controls.min.y, controls.max.y, content.min.y,
                         content.max.y, room.min.y, room.max.y, area.min.y, area.max.y, shift.y);
    f.offset = (1.0f - scale) * centre + shift;
    f.moved = glm::length(shift);
    return f;
}

// The largest scale (1 at most) at which the controls fit the room and the content the area,
// and the least move at it.
Fitted FitInto(const Rect& controls, const Rect& content, const Rect& room, const Rect& area) {
    Fitted f = PlaceAt(1.0f, controls, content, room, area);
    if (f.fits) return f;
    float low = kSmallestScale, high = 1.0f;
    for (int i = 0; i < 20; ++i) {
        const float mid = 0.5f * (low + high);
        (PlaceAt(mid, controls, content, room, area).fits ? low : high) = mid;
    }
    f = PlaceAt(low, controls, content, room, area);
    return f;
}

bool Better(const Fitted& a, const Fitted& b) {
    if (a.fits != b.fits) return a.fits;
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
    Rect controls, content;
    if (reserved_.empty() || !own || !HomeBounds(controls, content)) {
        PutBack();
        return;
    }
    Apply(Choose(controls, content, own->ScreenBounds()));
}

const KeepClearOfReserved::Moved* KeepClearOfReserved::MovedEntry(const RectTransform& rect) const {
    for (const Moved& m : moved_)
        if (m.rect.Get() == &rect) return &m;
    return nullptr;
}

bool KeepClearOfReserved::HomeBounds(Rect& bounds, Rect& content) const {
    const float unit = transform().lossyScale().x;  // screen pixels per unit of the content
    bool any = false, anyContent = false;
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
        const auto toHome = [&](const Rect& r) {
            return Rect{home + (r.min - now) / scaled, home + (r.max - now) / scaled};
        };
        const Rect own = toHome(rect->ScreenBounds());
        content = anyContent ? Union(content, own) : own;
        anyContent = true;
        VisitControls(*child, [&](const Rect& r) {
            bounds = any ? Union(bounds, toHome(r)) : toHome(r);
            any = true;
        });
    }
    return any;
}

KeepClearOfReserved::Placement KeepClearOfReserved::Choose(const Rect& controls,
                                                           const Rect& content,
                                                           const Rect& area) const {
    // Content already beyond the dialog's rectangle at home may stay as far out as it is.
    const Rect allowed = Union(area, content);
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
            const Fitted fit = FitInto(controls, content, side, allowed);
            if (!best || Better(fit, bestFit)) {
                best = &side;
                bestFit = fit;
            }
        }
        if (!best) return applied_;  // reserved all over: leave the dialog as it is
        room = *best;
    }
    const Fitted fit = FitInto(controls, content, room, allowed);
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
