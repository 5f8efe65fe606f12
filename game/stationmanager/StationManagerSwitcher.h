#pragma once
// The content switch of the shared game scene: with "StationManagerMode" set, the station
// manager objects are switched on, the career objects off (before any of them wakes, when it
// comes first in the scene) and the mode's sky is put up; otherwise the other way round.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/graphics/Material.h"

namespace trackside {

class StationManagerSwitcher final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(StationManagerSwitcher)
  public:
    void Awake() override;

    std::vector<engine::Ptr<engine::GameObject>> allSTNManagerStuff;
    std::vector<engine::Ptr<engine::GameObject>> allNormalStuff;
    engine::Ptr<engine::Material> skyMatSTN;
};

}  // namespace trackside
