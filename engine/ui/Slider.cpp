/*
 * Maps a pointer on the track to a value in the slider's range, and the value back to anchors for
 * fill and handle. A drag becomes a fraction, then a value, which Set clamps, stores, shows and
 * finally announces. The fraction is worked out from the value when needed, not stored.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"

namespace trackside::engine {

TRACKSIDE_TYPE(Slider, Selectable) {
    t.Field("fillRect", &Slider::fillRect);
    t.Field("handleRect", &Slider::handleRect);
    t.Field("direction", &Slider::direction);
    t.Field("minValue", &Slider::minValue);
    t.Field("maxValue", &Slider::maxValue);
    t.Field("wholeNumbers", &Slider::wholeNumbers);
    t.Field("value", &Slider::value_);
    t.Field("onValueChanged", &Slider::onValueChanged);
    t.Method("SetValue", &Slider::SetValue);
    t.AfterLoad(&Slider::ClampLoaded);
}

void Slider::OnEnable() {
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    // Equal bounds would give 0 / 0 below.
    if (minValue == maxValue) return 0.0f;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) {
    SetValue(minValue + (maxValue - minValue) * n);
}

float Slider::ClampValue(float v) const {
    // The bounds are sorted because minValue may be the larger: from 10 to 0, a value of 7 is the
    // fraction 0.3.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(v) : v;
}

void Slider::ClampLoaded() {
    value_ = std::isnan(value_) ? minValue : ClampValue(value_);
}

void Slider::Set(float v, bool notify) {
    if (std::isnan(v)) return;
    // Rounding comes before the comparison, so with wholeNumbers a drag from 3.1 to 3.4 stays at 3
    // and notifies nobody.
    v = ClampValue(v);
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

RectTransform* Slider::Track() const {
    // The handle is tried before the fill; a part that is unset, or whose parent has no
    // RectTransform, is passed over.
    for (const Ptr<RectTransform>* part : {&handleRect, &fillRect}) {
        const RectTransform* rt = part->Get();
        if (!rt || !rt->transform().parent()) continue;
        if (auto* track = rt->transform().parent()->gameObject().GetComponent<RectTransform>())
            return track;
    }
    return gameObject().GetComponent<RectTransform>();
}

void Slider::UpdateDrag(const PointerEventData& e) {
    const RectTransform* track = Track();
    if (!track) return;
    if (auto f = TrackFraction(*track, e.position, direction))
        SetNormalizedValue(std::clamp(*f, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) AnchorAlongTrack(*fill, 0.0f, n, direction);
    // Equal anchors add no length along the track, so the handle keeps its own sizeDelta there.
    if (RectTransform* handle = handleRect.Get()) AnchorAlongTrack(*handle, n, n, direction);
}

}  // namespace trackside::engine
