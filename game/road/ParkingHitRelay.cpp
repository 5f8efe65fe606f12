/*
 * Passes the collisions of its object to ParkingLevelManager::GotHit, leaving out those between a
 * car and its own hitched trailer.
 */
#include "game/road/ParkingHitRelay.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/physics/Collider.h"
#include "game/road/ParkingLevelManager.h"
#include "vehicle/CarController.h"
#include "vehicle/Trailer.h"

namespace trackside {

TRACKSIDE_TYPE(ParkingHitRelay, engine::Behaviour) {
    t.Field("parkingLevelManager", &ParkingHitRelay::parkingLevelManager)
        .Doc("the level's hit budget")
        .Required();
}

namespace {
// The trailer on one side hitched to the car on the other.
bool Hitched(const engine::GameObject& trailerSide, const engine::GameObject& carSide) {
    // Both null checks matter: without them a trailer with no attached car would match an object
    // with no CarController, null against null.
    const vehicle::Trailer* trailer = trailerSide.GetComponent<vehicle::Trailer>();
    const vehicle::CarController* car = carSide.GetComponent<vehicle::CarController>();
    return trailer && car && trailer->AttachedCar() == car;
}
}  // namespace

void ParkingHitRelay::OnCollisionEnter(const engine::Collision& collision) {
    ParkingLevelManager* manager = parkingLevelManager.Get();
    if (!manager) return;
    // Tested both ways round, because this component may sit on the car or on the trailer. A
    // collision without a game object is passed on.
    if (const engine::GameObject* other = collision.gameObject;
        other && (Hitched(*other, gameObject()) || Hitched(gameObject(), *other)))
        return;
    manager->GotHit(collision);
}

}  // namespace trackside
