/*
 * Runs a fallback when the channel is raised without an earlier press; GetPressed sets the flag
 * that suppresses it, and nothing here clears that flag.
 */
#include "game/train/EngineButton.h"

#include "engine/Reflect.h"

namespace trackside {

TRACKSIDE_TYPE(EngineButton, GameEventListenerMB) {
    t.Field("hasBeenPressed", &EngineButton::hasBeenPressed)
        .Doc("the player pressed the button; the fallback then does not run");
    t.Field("toDoIfOtherButtonPressed", &EngineButton::toDoIfOtherButtonPressed)
        .Doc("fallback run when the channel is raised and the button was never pressed");
    t.Method("GetPressed", &EngineButton::GetPressed);
}

void EngineButton::OnEventRaised() {
    // The base response runs whether or not the button was pressed, and before the fallback.
    GameEventListenerMB::OnEventRaised();
    if (!hasBeenPressed) toDoIfOtherButtonPressed.Invoke();
}

void EngineButton::GetPressed() {
    hasBeenPressed = true;
}

}  // namespace trackside
