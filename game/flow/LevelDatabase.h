#pragma once
// The career levels as data, in play order, so the menu and the next-level step agree on what
// comes next. A stored level index out of range falls back to the first level, never past the end.
#include <vector>

#include "engine/Asset.h"
#include "game/flow/LevelButtonSO.h"

namespace trackside {

// The level descriptions in level-index order.
class LevelDatabase final : public engine::Asset {
    TRACKSIDE_REFLECTED(LevelDatabase)
  public:
    // The entry of the level stored under "SelectedLevel"; past either end, the first entry.
    LevelButtonSO* GetThisLevel() const;

    std::vector<engine::Ptr<LevelButtonSO>> allLevels;
};

}  // namespace trackside
