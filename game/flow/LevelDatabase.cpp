/*
 * Looks up the description of the stored career level, falling back to the first entry when the
 * index lies outside the list.
 */
#include "game/flow/LevelDatabase.h"

#include "engine/Reflect.h"
#include "game/core/PrefsManager.h"

namespace trackside {

TRACKSIDE_TYPE(LevelDatabase, engine::Asset) {
    t.Field("allLevels", &LevelDatabase::allLevels).Doc("level descriptions in level-index order");
}

// Null for an empty list or an unset entry, so callers must check.
LevelButtonSO* LevelDatabase::GetThisLevel() const {
    if (allLevels.empty()) return nullptr;
    const int index = PrefsManager::GetSelectedLevel();
    if (index >= 0 && index < static_cast<int>(allLevels.size()))
        return allLevels[static_cast<size_t>(index)].Get();
    return allLevels.front().Get();
}

}  // namespace trackside
