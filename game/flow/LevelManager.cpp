#include "game/flow/LevelManager.h"

#include "engine/Reflect.h"
#include "game/flow/GameControllerScript.h"

namespace trackside {

TRACKSIDE_TYPE(LevelManager, engine::Behaviour) {
    t.Field("instPoint", &LevelManager::instPoint);
    t.Field("gameController", &LevelManager::gameController);
}

}  // namespace trackside
