#include "game/core/GameEventListenerCallbacks.h"

#include "engine/Reflect.h"

namespace trackside {

TRACKSIDE_TYPE(GameEventListenerCallbacks, GameEventListenerMB) {
    t.Field("toInvokeOnRaise", &GameEventListenerCallbacks::toInvokeOnRaise);
    t.Field("delay", &GameEventListenerCallbacks::delay);
    t.Field("delayTime", &GameEventListenerCallbacks::delayTime);
    t.Method("DelayedAction", &GameEventListenerCallbacks::DelayedAction);
}

void GameEventListenerCallbacks::OnEventRaised() {
    GameEventListenerMB::OnEventRaised();
    if (delay) Invoke("DelayedAction", delayTime);
    else toInvokeOnRaise.Invoke();
}

void GameEventListenerCallbacks::DelayedAction() { toInvokeOnRaise.Invoke(); }

}  // namespace trackside
