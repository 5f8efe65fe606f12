/*
 * Exposes a level description's fields to the reflection system; there is no logic here, and
 * LevelButton reads the values.
 */
#include "game/flow/LevelButtonSO.h"

#include "engine/Reflect.h"

namespace trackside {

TRACKSIDE_TYPE(LevelButtonSO, engine::Asset) {
    t.Field("buildIndexOfLevel", &LevelButtonSO::buildIndexOfLevel)
        .Doc("level index, stored as \"SelectedLevel\" (or \"SelectedSMLevel\")")
        .Range(0, 999);
    t.Field("isStationManagerLevel", &LevelButtonSO::isStationManagerLevel)
        .Doc("a station manager level, with its own progress keys");
    t.Field("alwaysUnlocked", &LevelButtonSO::alwaysUnlocked)
        .Doc("playable regardless of stored progress");
    t.Field("hasTut", &LevelButtonSO::hasTut).Doc("the level needs its tutorial first");
    // LevelButton looks at it only when hasTut is true, so the default value schedules no tutorial
    // by itself.
    t.Field("tutNumber", &LevelButtonSO::tutNumber)
        .Doc("the tutorial the level needs when hasTut is set");
}

}  // namespace trackside
