#pragma once
// Hitches its trailer behind the player vehicle: when its channel is raised (with autoAttach)
// or when the player drives into its trigger (unless dontAttach). The trailer is placed at
// offsetFromCar in the vehicle's frame, hitched, set free, and the car camera takes
// CameraConfig to show the longer rig.
#include <glm/vec3.hpp>

#include "game/core/GameEventListenerMB.h"
#include "vehicle/CameraConfig.h"

namespace trackside {

namespace vehicle {
class Trailer;
}

class AttachTrailer final : public GameEventListenerMB {
    TRACKSIDE_REFLECTED(AttachTrailer)
  public:
    void OnEventRaised() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Needs a player vehicle and a trailer; without either it says so and changes nothing.
    void Initiate();

    engine::Ptr<GameEvent> onTrailerAttached;
    engine::Ptr<vehicle::Trailer> truckTrailer;
    vehicle::CameraConfig CameraConfig;
    glm::vec3 offsetFromCar{0.0f, 0.0f, -4.5f};
    bool autoAttach = false;
    bool dontAttach = false;
};

}  // namespace trackside
