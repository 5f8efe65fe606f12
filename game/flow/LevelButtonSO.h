#pragma once
// One level as data: which scene it lives in, whether it is always open and which tutorial comes
// first. It holds data only; menu buttons and the session read it.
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
