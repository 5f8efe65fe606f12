/*
 * Turns pointer positions into a value from 0 to 1, and that value into anchors for the handle. A
 * drag goes through TrackFraction to SetValue; Set then stores the value, moves the handle and
 * notifies last, so listeners find the bar up to date.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"

namespace trackside::engine {

TRACKSIDE_TYPE(Scrollbar, Selectable) {
    t.Field("handleRect", &Scrollbar::handleRect);
    t.Field("direction", &Scrollbar::direction);
    t.Field("value", &Scrollbar::value_);
    t.Field("size", &Scrollbar::size_);
    t.Field("onValueChanged", &Scrollbar::onValueChanged);
    t.Method("SetValue", &Scrollbar::SetValue);
    t.AfterLoad(&Scrollbar::ClampLoaded);
}

namespace {
// Not-a-number is tested first because std::clamp would let it through.
float Unit(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

void Scrollbar::OnEnable() {
    UpdateVisuals();
}

void Scrollbar::SetValue(float v) {
    Set(v, true);
}
void Scrollbar::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Scrollbar::SetSize(float s) {
    size_ = Unit(s);
    UpdateVisuals();
}

void Scrollbar::ClampLoaded() {
    value_ = Unit(value_);
    size_ = Unit(size_);
}

void Scrollbar::Set(float v, bool notify) {
    if (std::isnan(v)) return;
    v = std::clamp(v, 0.0f, 1.0f);
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::UpdateDrag(const PointerEventData& e) {
    const RectTransform* handle = handleRect.Get();
    const Transform* parent = handle ? handle->transform().parent() : nullptr;
    const RectTransform* track = parent ? parent->gameObject().GetComponent<RectTransform>()
                                        : gameObject().GetComponent<RectTransform>();
    const float freeTravel = 1.0f - size_;
    // A handle as long as the track has nowhere to go, and the division below would be by zero.
    if (!track || freeTravel <= 0.0f) return;
    // Half the handle comes off to centre it: with size 0.2, a press at 0.5 gives (0.5 - 0.1) /
    // 0.8 = 0.5, and one at 0.05 gives -0.0625, which Set clamps to 0.
    if (auto f = TrackFraction(*track, e.position, direction))
        SetValue((*f - size_ * 0.5f) / freeTravel);
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    const float start = value_ * (1.0f - size_);
    AnchorAlongTrack(*handle, start, start + size_, direction);
}

}  // namespace trackside::engine
