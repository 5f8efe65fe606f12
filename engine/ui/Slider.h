#pragma once
// A value between minValue and maxValue set by pressing or dragging along the slider's track
// (the parent of its handle, else of its fill, else the slider itself). onValueChanged tells
// every change, once. The fill is anchored from the track's start to the value and the handle
// at the value.
#include "engine/Callbacks.h"
#include "engine/ui/SlideDirection.h"
#include "engine/ui/TrackControl.h"

namespace trackside::engine {

class RectTransform;

class Slider final : public TrackControl {
    TRACKSIDE_REFLECTED(Slider)
  public:
    void OnEnable() override;

    float value() const { return value_; }
    // Clamped to the range (rounded with wholeNumbers); not-a-number is ignored.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // The value as a fraction of the range (0 for an empty range).
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    Ptr<RectTransform> fillRect;
    Ptr<RectTransform> handleRect;
    SlideDirection direction = SlideDirection::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Callbacks<float> onValueChanged;

  private:
    void Set(float v, bool notify);
    float ClampValue(float v) const;
    void ClampLoaded();
    void UpdateDrag(const PointerEventData& e) override;
    void UpdateVisuals();
    RectTransform* Track() const;
    float value_ = 0.0f;
};

}  // namespace trackside::engine
