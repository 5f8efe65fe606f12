/*
 * Passes a raise on only when the Level beside it is the open one, so many levels can share one
 * channel.
 */
#include "game/core/LevelEventResponse.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "game/flow/Level.h"

namespace trackside {

TRACKSIDE_TYPE(LevelEventResponse, GameEventListenerMB) {
    t.Field("toInvokeOnEventRaisedForThisLevel",
            &LevelEventResponse::toInvokeOnEventRaisedForThisLevel)
        .Doc("run on a raise while the Level on this object is the open one");
}

void LevelEventResponse::OnEventRaised() {
    const Level* level = gameObject().GetComponent<Level>();
    if (!level || !level->currentLevel) return;
    toInvokeOnEventRaisedForThisLevel.Invoke();
    // Called last, so the debug line appears only for raises that were acted on, after the
    // callbacks.
    GameEventListenerMB::OnEventRaised();
}

}  // namespace trackside
