#include "vehicle/CarController.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/GlobalSettings.h"

namespace trackside::vehicle {

TRACKSIDE_TYPE(CarController, engine::Behaviour) {
    t.Field("throttleInput", &CarController::throttleInput);
    t.Field("brakeInput", &CarController::brakeInput);
    t.Field("canControl", &CarController::canControl);
    t.Field("engineForce", &CarController::engineForce);
    t.Field("brakeForce", &CarController::brakeForce);
}

namespace {
// Below this many m/s along its forward the car counts as still.
constexpr float kStillSpeed = 0.05f;
constexpr float kMetresPerSecondToKmh = 3.6f;
}  // namespace

void CarController::Awake() {
    body_ = gameObject().GetComponent<engine::Rigidbody>();
    if (!body_)
        engine::Log::Warning("CarController on " + GetName() +
                             " has no Rigidbody; the car does not move");
}

float CarController::ForwardSpeed() const {
    if (!body_) return 0.0f;
    return glm::dot(body_->velocity(), transform().forward());
}

float CarController::Speed() const {
    return std::abs(ForwardSpeed()) * kMetresPerSecondToKmh;
}

int CarController::Direction() const {
    const float forwardSpeed = ForwardSpeed();
    if (forwardSpeed > kStillSpeed) return 1;
    if (forwardSpeed < -kStillSpeed) return -1;
    return 0;
}

void CarController::SetGear(int gear) {
    currentGear_ = std::max(gear, kReverseGear);
}

void CarController::FixedUpdate() {
    if (!body_ || !canControl) return;
    const float throttle = std::clamp(throttleInput, 0.0f, 1.0f);
    const float brake = std::clamp(brakeInput, 0.0f, 1.0f);
    const int direction = Direction();
    if (direction == 0 && world().Service<GlobalSettings>().automaticReverse) {
        if (brake > 0.0f) currentGear_ = kReverseGear;
        else if (throttle > 0.0f && currentGear_ == kReverseGear) currentGear_ = kFirstGear;
    }
    const glm::vec3 forward = transform().forward();
    const float gearSign = currentGear_ == kNeutralGear ? 0.0f
                           : currentGear_ == kReverseGear ? -1.0f
                                                          : 1.0f;
    glm::vec3 force = forward * (gearSign * throttle * engineForce);
    if (direction != 0) force -= forward * (static_cast<float>(direction) * brake * brakeForce);
    body_->AddForce(force);
}

}  // namespace trackside::vehicle
