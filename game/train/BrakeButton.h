#pragma once
// The car's hand brake: while held, each physics step pulls the player car's velocity toward
// zero. It only grips a car rolling forward faster than 2 km/h when pressed; a press at lower
// speed or while reversing does nothing until the next press.
#include "engine/Component.h"
#include "engine/Log.h"

namespace trackside {

namespace engine {
class Rigidbody;
}
namespace vehicle {
class CarController;
}

class BrakeButton final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(BrakeButton)
  public:
    void FixedUpdate() override;

    void StartBrake();
    void EndBrake();
    bool IsBraking() const { return hasBeenPressed; }

    // Velocity taken off per second while held (m/s per second).
    float multiplier = 10.0f;

  private:
    // Fetched on a press while there is none, so a car registered later is still found.
    engine::Ptr<engine::Rigidbody> carBody;
    engine::Ptr<vehicle::CarController> carCont;
    bool hasBeenPressed = false;
    engine::LogOnce noCar_;
};

}  // namespace trackside
