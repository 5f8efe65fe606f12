#pragma once
// The scene's one service that stops, freezes and releases the player's road vehicle: whatever
// car the vehicle kit drives as the player's at the moment of the call, never a car passed in.
#include "engine/Component.h"
#include "engine/Log.h"

namespace trackside {

namespace engine {
class Rigidbody;
}
namespace vehicle {
class CarController;
}

class StopPlayer final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(StopPlayer)
  public:
    // The stored one, else the first in the scene, else a new "_StopPlayer".
    static StopPlayer& Instance();

    void StopPlayerVelocity();
    // Eases the body's velocity to zero over the time.
    void StopPlayerVelocityInTime(float timeToStop);
    // Kinematic now, free again after the delay.
    void StopPlayerKinematic(float delay);
    // Kinematic, moved and turned onto the transform over a second, free again after two.
    void StopPlayerKinematic(engine::Transform* positionToSet);
    // Input off, kinematic, moved and turned onto the transform; frozen until NonKinematic.
    void StopPlayerStayKinematic(engine::Transform* positionToSet);
    void NonKinematic();

  private:
    // The player car and its body, or null with one log line per scene.
    vehicle::CarController* PlayerCar(const char* operation);
    engine::Rigidbody* PlayerBody(const char* operation);
    void MoveOnto(vehicle::CarController& car, engine::Transform& target);

    engine::LogOnce noCar_;
};

}  // namespace trackside
