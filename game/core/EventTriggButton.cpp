/*
 * Adds press and release callbacks around the engine button's own pointer handling. The base runs
 * first in both methods, so callbacks find the button's state already updated.
 */
#include "game/core/EventTriggButton.h"

#include "engine/Reflect.h"

namespace trackside {

TRACKSIDE_TYPE(EventTriggButton, engine::Button) {
    t.Field("mOnDown", &EventTriggButton::mOnDown)
        .Doc("run when the button is pressed, after its own press handling");
    t.Field("mOnUp", &EventTriggButton::mOnUp)
        .Doc("run when the button is released, even when no click follows");
}

void EventTriggButton::OnPointerDown(engine::PointerEventData& e) {
    engine::Button::OnPointerDown(e);
    mOnDown.Invoke();
}

void EventTriggButton::OnPointerUp(engine::PointerEventData& e) {
    engine::Button::OnPointerUp(e);
    mOnUp.Invoke();
}

}  // namespace trackside
