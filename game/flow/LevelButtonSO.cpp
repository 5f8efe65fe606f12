#include "game/flow/LevelButtonSO.h"

#include "engine/Reflect.h"

namespace trackside {

TRACKSIDE_TYPE(LevelButtonSO, engine::Asset) {
    t.Field("buildIndexOfLevel", &LevelButtonSO::buildIndexOfLevel);
    t.Field("isStationManagerLevel", &LevelButtonSO::isStationManagerLevel);
    t.Field("alwaysUnlocked", &LevelButtonSO::alwaysUnlocked);
    t.Field("hasTut", &LevelButtonSO::hasTut);
    t.Field("tutNumber", &LevelButtonSO::tutNumber);
}

}  // namespace trackside
