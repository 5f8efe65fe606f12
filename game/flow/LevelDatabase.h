#pragma once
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
