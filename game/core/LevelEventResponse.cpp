#include "game/core/LevelEventResponse.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "game/flow/Level.h"

namespace trackside {

TRACKSIDE_TYPE(LevelEventResponse, GameEventListenerMB) {
    t.Field("toInvokeOnEventRaisedForThisLevel", &LevelEventResponse::toInvokeOnEventRaisedForThisLevel);
}

void LevelEventResponse::OnEventRaised() {
    const Level* level = gameObject().GetComponent<Level>();
    if (!level || !level->currentLevel) return;
    toInvokeOnEventRaisedForThisLevel.Invoke();
    GameEventListenerMB::OnEventRaised();
}

}  // namespace trackside
