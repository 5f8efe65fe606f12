#pragma once
#include "engine/Asset.h"
#include "game/tutorial/TutorialType.h"

namespace trackside {

// The description of one level as its menu button and the next-level step see it.
class LevelButtonSO final : public engine::Asset {
    TRACKSIDE_REFLECTED(LevelButtonSO)
public:
    int buildIndexOfLevel = 0;
    bool isStationManagerLevel = false;
    bool alwaysUnlocked = false;
    bool hasTut = false;
    TutorialType tutNumber = TutorialType::Train;
};

}  // namespace trackside
