#pragma once
// A trailer that hitches to a car: a stiff spring of no length between the trailer's hitch and
// the car's, so the trailer is pulled and pushed and swings about the hitch. The trailer rolls
// on its own wheels (a car controller that takes no input).
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/physics/PhysicsTypes.h"

namespace trackside::vehicle {

class CarController;

class Trailer final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(Trailer)
  public:
    void OnDisable() override;

    // Hitches to the car, letting go of any car before; says once if either has no body.
    void Attach(CarController& car);
    void Detach();
    CarController* AttachedCar() const { return car_.Get(); }

    // In the trailer's frame and in the car's.
    glm::vec3 hitchPoint{0.0f, 0.5f, 2.0f};
    glm::vec3 carHitchPoint{0.0f, 0.5f, -2.2f};
    float stiffness = 200000.0f;
    float damping = 5000.0f;

  private:
    engine::Ptr<CarController> car_;
    engine::JointId joint_;
    engine::LogOnce noBodies_;
};

}  // namespace trackside::vehicle
