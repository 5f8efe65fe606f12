#include "game/road/ParkingHitRelay.h"

#include "engine/Reflect.h"
#include "game/road/ParkingLevelManager.h"

namespace trackside {

TRACKSIDE_TYPE(ParkingHitRelay, engine::Behaviour) {
    t.Field("parkingLevelManager", &ParkingHitRelay::parkingLevelManager)
        .Doc("the level's hit budget")
        .Required();
}

void ParkingHitRelay::OnCollisionEnter(const engine::Collision& collision) {
    if (ParkingLevelManager* manager = parkingLevelManager.Get()) manager->GotHit(collision);
}

}  // namespace trackside
