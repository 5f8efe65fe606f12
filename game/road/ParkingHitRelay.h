#pragma once
// Sits on the player's car in a parking level and passes every contact of the car to the
// level's hit budget.
#include "engine/Component.h"

namespace trackside {

class ParkingLevelManager;

class ParkingHitRelay final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(ParkingHitRelay)
  public:
    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Ptr<ParkingLevelManager> parkingLevelManager;
};

}  // namespace trackside
