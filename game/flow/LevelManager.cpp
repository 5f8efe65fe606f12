/*
 * Registers two references with the reflection system; LevelController::Awake fills instPoint, and
 * nothing here acts on either.
 */
#include "game/flow/LevelManager.h"

#include "engine/Reflect.h"
#include "game/flow/GameControllerScript.h"

namespace trackside {

TRACKSIDE_TYPE(LevelManager, engine::Behaviour) {
    t.Field("instPoint", &LevelManager::instPoint)
        .Doc("start point of the open level, set by the level controller");
    t.Field("gameController", &LevelManager::gameController)
        .Doc("the session controller; not read");
}

}  // namespace trackside
