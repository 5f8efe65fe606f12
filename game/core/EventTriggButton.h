#pragma once
// A button for hold-to-act controls: besides the click it reports press and release,
// and a release must never go missing when the pointer slides off.
#include "engine/Callbacks.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"

namespace trackside {

// A button that also reports press and release; the release is reported even when no click
// follows (the pointer moved off the button).
class EventTriggButton final : public engine::Button {
    TRACKSIDE_REFLECTED(EventTriggButton)
  public:
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    engine::CallbackList& onDown() { return mOnDown; }
    engine::CallbackList& onUp() { return mOnUp; }

  private:
    engine::CallbackList mOnDown;
    engine::CallbackList mOnUp;
};

}  // namespace trackside
