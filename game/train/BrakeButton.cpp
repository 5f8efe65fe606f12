/*
 * Slows the player's car at a fixed rate while the brake is held. StartBrake finds the car and
 * sets hasBeenPressed when speed and direction allow it, FixedUpdate trims the velocity while the
 * flag is set, and EndBrake clears it. The speed test belongs to the press alone, so a held brake
 * carries on below 2 km/h down to a standstill.
 */
#include "game/train/BrakeButton.h"

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/CarController.h"
#include "vehicle/PlayerVehicle.h"

namespace trackside {

TRACKSIDE_TYPE(BrakeButton, engine::Behaviour) {
    t.Field("multiplier", &BrakeButton::multiplier)
        .Doc("velocity taken off the car per second while held, m/s per second")
        .Range(0, 1000);
    t.Method("StartBrake", &BrakeButton::StartBrake);
    t.Method("EndBrake", &BrakeButton::EndBrake);
}

namespace {
// km/h the car must beat for the brake to grip.
constexpr float kMinimumSpeed = 2.0f;
}  // namespace

void BrakeButton::StartBrake() {
    // Car and body are fetched again as a pair when either is gone, so the body belongs to the car
    // beside it.
    if (!carCont || !carBody) {
        carCont = world().Service<vehicle::PlayerVehicle>().Active();
        carBody = carCont ? carCont->gameObject().GetComponent<engine::Rigidbody>() : nullptr;
    }
    if (!carCont || !carBody) {
        noCar_.Warning([this] {
            return "BrakeButton on " + GetName() +
                   " finds no player car with a Rigidbody; the brake does nothing";
        });
        return;
    }
    if (carCont->Speed() > kMinimumSpeed && carCont->Direction() != -1) hasBeenPressed = true;
}

void BrakeButton::EndBrake() {
    hasBeenPressed = false;
}

void BrakeButton::FixedUpdate() {
    if (!hasBeenPressed) return;
    vehicle::CarController* car = carCont.Get();
    engine::Rigidbody* body = carBody.Get();
    if (!car || !body || car->Direction() == -1) return;
    // Move the velocity toward zero by at most this step's share.
    const float maxDelta = world().time().fixedDeltaTime * multiplier;
    const glm::vec3 velocity = body->velocity();
    const float length = glm::length(velocity);
    // With multiplier 10 and a 0.02 s step, maxDelta is 0.2: a speed of 5 becomes 4.8 in the same
    // direction, while 0.15 becomes 0. The first branch also avoids dividing by a zero length.
    body->SetVelocity(length <= maxDelta ? glm::vec3(0.0f)
                                         : velocity * ((length - maxDelta) / length));
}

}  // namespace trackside
