#pragma once
// An obstacle that puts the train back at a fixed place of its current spline when any train
// vehicle (coupled or not) enters it.
#include "engine/Component.h"

namespace trackside {

class TrainObstacleGoToPercent final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(TrainObstacleGoToPercent)
  public:
    void OnTriggerEnter(engine::Collider& other) override;

    // Where on its current spline the train is put back (0..1).
    float percentage = 0.0f;
};

}  // namespace trackside
