#pragma once
// Drives a car's body: the throttle pushes it along the car's forward in the gear's direction,
// the brake pushes against its motion. Speed and direction are read from the body's motion.
#include "engine/Component.h"

namespace trackside::engine {
class Rigidbody;
}

namespace trackside::vehicle {

class CarController final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(CarController)
  public:
    static constexpr int kReverseGear = -1;
    static constexpr int kNeutralGear = 0;
    static constexpr int kFirstGear = 1;

    // Says once if the object has no body; the car then neither moves nor reports motion.
    void Awake() override;
    void FixedUpdate() override;

    // km/h along the car's forward, whichever way it rolls.
    float Speed() const;
    // 1 rolling forward, -1 rolling backward, 0 still.
    int Direction() const;
    int currentGear() const { return currentGear_; }
    void SetGear(int gear);

    // Pedals, 0..1; the player's input writes them while canControl is set.
    float throttleInput = 0.0f;
    float brakeInput = 0.0f;
    bool canControl = true;
    // Newtons at full pedal.
    float engineForce = 4000.0f;
    float brakeForce = 8000.0f;

  private:
    // Signed m/s along the car's forward.
    float ForwardSpeed() const;

    engine::Rigidbody* body_ = nullptr;
    int currentGear_ = kFirstGear;
};

}  // namespace trackside::vehicle
