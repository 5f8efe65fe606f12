#pragma once
// Sits on the player's car in a parking level, and on its trailer, and passes every contact to
// the level's hit budget, except the contacts of the car and its own hitched trailer.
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
