#include "vehicle/PlayerVehicle.h"

#include "vehicle/CarController.h"

namespace trackside::vehicle {

void PlayerVehicle::Register(CarController& car) {
    active_ = &car;
}

void PlayerVehicle::Deregister(const CarController& car) {
    if (active_.Get() == &car) active_ = nullptr;
}

}  // namespace trackside::vehicle
