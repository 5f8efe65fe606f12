#pragma once
// Opens the station manager level stored under "SelectedSMLevel" (level 0 for a number past the
// list, so the last level's next-level button comes round to the first): every level closed
// when the scene is created, the chosen one opened before the first frame and reported to the
// session.
#include <vector>

#include "engine/Component.h"

namespace trackside {

class StationManagerGameController;
class StationManagerLevel;

class StationManagerLevelController final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(StationManagerLevelController)
  public:
    void Awake() override;
    void Start() override;

    void CloseAllLevels();
    StationManagerLevel* SelectedLevel() const { return selectedLevel.Get(); }

    // Index = station manager level number.
    std::vector<engine::Ptr<StationManagerLevel>> allLevels;
    engine::Ptr<StationManagerGameController> gameController;

  private:
    engine::Ptr<StationManagerLevel> selectedLevel;
};

}  // namespace trackside
