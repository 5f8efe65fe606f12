#pragma once
// One wheel of a car: where it hangs on the body, how it is sprung and what it does (steers,
// drives, holds on the hand brake). The car controller casts a ray from the wheel's object down
// the car's up axis each physics step and keeps the wheel's state here; `visual`, a child
// holding the wheel's mesh, is moved along the suspension, turned by the steering and spun.
#include "engine/Component.h"

namespace trackside::vehicle {

class Wheel final : public engine::Component {
    TRACKSIDE_REFLECTED(Wheel)
  public:
    bool isGrounded() const { return grounded_; }
    // Metres the spring is pressed in, 0 with the wheel in the air.
    float compression() const { return compression_; }

    float radius = 0.35f;
    // Travel of the wheel below its object, metres.
    float suspensionDistance = 0.3f;
    // N/m and N s/m.
    float spring = 30000.0f;
    float damper = 3000.0f;
    bool steers = false;
    bool drives = false;
    bool handbrake = false;
    engine::Ptr<engine::Transform> visual;

  private:
    friend class CarController;
    bool grounded_ = false;
    float compression_ = 0.0f;
    float steerAngle_ = 0.0f;
    float spin_ = 0.0f;  // degrees, kept in [0, 360)
};

}  // namespace trackside::vehicle
