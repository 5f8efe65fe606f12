#pragma once
// Which car the player drives in a world: the dashboard and the car camera act on it.
#include "engine/Object.h"

namespace trackside::engine {
class World;
}

namespace trackside::vehicle {

class CarController;

class PlayerVehicle {
  public:
    explicit PlayerVehicle(engine::World&) {}

    // The car becomes the player's, replacing the one before.
    void Register(CarController& car);
    // Only the player's car stops being it; another car's deregistering changes nothing.
    void Deregister(const CarController& car);
    // Null while no car is registered, and once the registered car is destroyed.
    CarController* Active() const { return active_.Get(); }

  private:
    engine::Ptr<CarController> active_;
};

}  // namespace trackside::vehicle
