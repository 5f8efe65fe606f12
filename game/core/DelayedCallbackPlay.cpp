/*
 * Runs a callback list at once through PlayNow, or later by scheduling PlayNow by name, so the
 * string in PlayEventDelay must match the method name registered here.
 */
#include "game/core/DelayedCallbackPlay.h"

#include "engine/Reflect.h"

namespace trackside {

TRACKSIDE_TYPE(DelayedCallbackPlay, engine::Behaviour) {
    t.Field("toPlay", &DelayedCallbackPlay::toPlay)
        .Doc("run by PlayNow, or by PlayEventDelay after the game seconds it is given");
    t.Method("PlayEventDelay", &DelayedCallbackPlay::PlayEventDelay);
    t.Method("PlayNow", &DelayedCallbackPlay::PlayNow);
}

void DelayedCallbackPlay::PlayEventDelay(float delayTime) {
    Invoke("PlayNow", delayTime);
}

void DelayedCallbackPlay::PlayNow() {
    toPlay.Invoke();
}

}  // namespace trackside
