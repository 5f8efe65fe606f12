#pragma once
// Which car the player drives in a world, and the car camera that shows it: the dashboard,
// the player's controls and the car camera act on the registered car only. While a car is
// registered the player drives it, and the train's controls rest.
#include "engine/Object.h"

namespace trackside::engine {
class World;
}

namespace trackside::vehicle {

class CarCamera;
class CarController;

class PlayerVehicle {
  public:
    explicit PlayerVehicle(engine::World&) {}

    // The car becomes the player's, replacing the one before; the car camera follows it.
    void Register(CarController& car);
    // Only the player's car stops being it (the camera then holds its view); another car's
    // deregistering changes nothing.
    void Deregister(const CarController& car);
    // Null while no car is registered, and once the registered car is destroyed.
    CarController* Active() const { return active_.Get(); }

    // The newest enabled car camera; it takes the player's car at once.
    void SetCamera(CarCamera& camera);
    void RemoveCamera(const CarCamera& camera);
    CarCamera* ActiveCamera() const { return camera_.Get(); }

  private:
    engine::Ptr<CarController> active_;
    engine::Ptr<CarCamera> camera_;
};

}  // namespace trackside::vehicle
