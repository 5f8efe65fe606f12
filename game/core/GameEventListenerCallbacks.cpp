/*
 * Turns a raise into a run of the wired callbacks, either within the raise itself or through a
 * scheduled DelayedAction.
 */
#include "game/core/GameEventListenerCallbacks.h"

#include "engine/Reflect.h"

namespace trackside {

TRACKSIDE_TYPE(GameEventListenerCallbacks, GameEventListenerMB) {
    t.Field("toInvokeOnRaise", &GameEventListenerCallbacks::toInvokeOnRaise)
        .Doc("run when the channel is raised, at once or delayTime later");
    t.Field("delay", &GameEventListenerCallbacks::delay)
        .Doc("run toInvokeOnRaise delayTime later instead of at once");
    t.Field("delayTime", &GameEventListenerCallbacks::delayTime)
        .Doc("game seconds from the raise to the callbacks, with delay set")
        .Range(0, 600);
    t.Method("DelayedAction", &GameEventListenerCallbacks::DelayedAction);
}

void GameEventListenerCallbacks::OnEventRaised() {
    GameEventListenerMB::OnEventRaised();
    // With delay unset, delayTime is ignored. With it set, even a delayTime of 0 goes through
    // Invoke rather than running the callbacks here.
    if (delay)
        Invoke("DelayedAction", delayTime);
    else
        toInvokeOnRaise.Invoke();
}

void GameEventListenerCallbacks::DelayedAction() {
    toInvokeOnRaise.Invoke();
}

}  // namespace trackside
