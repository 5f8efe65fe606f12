#pragma once
// What the slider and the scrollbar share: pressing or dragging along the track sets the value
// from the pointer's place, from the first movement on, while the control may act.
#include "engine/ui/Selectable.h"

namespace trackside::engine {

class TrackControl : public Selectable,
                     public IDragHandler,
                     public IInitializePotentialDragHandler {
  public:
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;

  protected:
    // Sets the value from the pointer's place along the track.
    virtual void UpdateDrag(const PointerEventData& e) = 0;
};

}  // namespace trackside::engine
