#pragma once
// Holds the open level's start point for whoever needs it; it does nothing by itself.
#include "engine/Component.h"
#include "engine/Transform.h"

namespace trackside {

class GameControllerScript;

class LevelManager final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(LevelManager)
  public:
    engine::Ptr<engine::Transform> instPoint;
    engine::Ptr<GameControllerScript> gameController;
};

}  // namespace trackside
