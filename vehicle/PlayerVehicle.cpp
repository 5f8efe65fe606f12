/*
 * Links the current car and the current camera whichever arrives first: each setter stores its own
 * side, then joins it to the other if that one is present.
 */
#include "vehicle/PlayerVehicle.h"

#include "engine/Transform.h"
#include "vehicle/CarCamera.h"
#include "vehicle/CarController.h"

namespace trackside::vehicle {

void PlayerVehicle::Register(CarController& car) {
    active_ = &car;
    if (CarCamera* camera = camera_.Get()) camera->SetTarget(&car.transform());
}

void PlayerVehicle::Deregister(const CarController& car) {
    if (active_.Get() != &car) return;
    active_ = nullptr;
    if (CarCamera* camera = camera_.Get()) camera->RemoveTarget();
}

void PlayerVehicle::SetCamera(CarCamera& camera) {
    camera_ = &camera;
    if (CarController* car = active_.Get()) camera.SetTarget(&car->transform());
}

void PlayerVehicle::RemoveCamera(const CarCamera& camera) {
    // Once a newer camera has taken over, removing the older one leaves the newer in place.
    if (camera_.Get() == &camera) camera_ = nullptr;
}

}  // namespace trackside::vehicle
