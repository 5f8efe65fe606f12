#include "game/train/EngineButton.h"

#include "engine/Reflect.h"

namespace trackside {

TRACKSIDE_TYPE(EngineButton, GameEventListenerMB) {
    t.Field("hasBeenPressed", &EngineButton::hasBeenPressed);
    t.Field("toDoIfOtherButtonPressed", &EngineButton::toDoIfOtherButtonPressed);
    t.Method("GetPressed", &EngineButton::GetPressed);
}

void EngineButton::OnEventRaised() {
    GameEventListenerMB::OnEventRaised();
    if (!hasBeenPressed) toDoIfOtherButtonPressed.Invoke();
}

void EngineButton::GetPressed() {
    hasBeenPressed = true;
}

}  // namespace trackside
