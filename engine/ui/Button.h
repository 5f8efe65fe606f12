#pragma once
// A control that runs onClick when the pointer that pressed it is let go over it. Game buttons
// that also report press and release derive from it and override OnPointerDown and OnPointerUp
// (calling these first).
#include "engine/Callbacks.h"
#include "engine/ui/Selectable.h"

namespace trackside::engine {

class Button : public Selectable, public IPointerClickHandler {
    TRACKSIDE_REFLECTED(Button)
  public:
    void OnPointerClick(PointerEventData& e) override;

    CallbackList onClick;
};

}  // namespace trackside::engine
