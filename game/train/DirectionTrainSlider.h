#pragma once
// Sits on the branch selector and names the engine it belongs to; it does nothing itself.
#include "engine/Component.h"

namespace trackside {

class TrainEngineControllable;

class DirectionTrainSlider final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(DirectionTrainSlider)
  public:
    engine::Ptr<TrainEngineControllable> controllable;
};

}  // namespace trackside
