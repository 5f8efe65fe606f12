#pragma once
// A handle of `size` (a fraction of the track) placed along the track by `value` (0..1): the
// track is the handle's parent, else the scrollbar itself. Pressing or dragging centres the
// handle on the pointer; onValueChanged tells every change, once.
#include "engine/Callbacks.h"
#include "engine/ui/SlideDirection.h"
#include "engine/ui/TrackControl.h"

namespace trackside::engine {

class RectTransform;

class Scrollbar final : public TrackControl {
    TRACKSIDE_REFLECTED(Scrollbar)
  public:
    void OnEnable() override;

    float value() const { return value_; }
    // Clamped to 0..1; not-a-number is ignored.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float size() const { return size_; }
    void SetSize(float s);

    Ptr<RectTransform> handleRect;
    SlideDirection direction = SlideDirection::LeftToRight;
    Callbacks<float> onValueChanged;

  private:
    void Set(float v, bool notify);
    void ClampLoaded();
    void UpdateDrag(const PointerEventData& e) override;
    void UpdateVisuals();
    float value_ = 0.0f;
    float size_ = 0.2f;
};

}  // namespace trackside::engine
