/*
 * Sums the finger's small turns about the wheel's centre into angle_, which Value scales to the
 * steering and Update draws. held_ decides in Update whether the wheel stays put or runs back.
 */
#include "game/road/SteeringWheel.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace trackside {

TRACKSIDE_TYPE(SteeringWheel, engine::Behaviour) {
    t.Field("maxAngle", &SteeringWheel::maxAngle)
        .Doc("wheel turn for full lock each way, degrees")
        .Range(1, 1440);
    t.Field("returnSpeed", &SteeringWheel::returnSpeed)
        .Doc("turn back of a released wheel, degrees per second of real time")
        .Range(0, 10000);
}

float SteeringWheel::Value() const {
    return maxAngle > 0.0f ? std::clamp(angle_ / maxAngle, -1.0f, 1.0f) : 0.0f;
}

float SteeringWheel::PointerAngle(const engine::PointerEventData& e) const {
    const glm::vec3 centre = transform().position();
    return glm::degrees(std::atan2(e.position.y - centre.y, e.position.x - centre.x));
}

void SteeringWheel::OnPointerDown(engine::PointerEventData& e) {
    held_ = true;
    // Taken at the touch, so the first drag measures from there and the wheel does not jump to the
    // finger.
    lastPointer_ = PointerAngle(e);
}

void SteeringWheel::OnInitializePotentialDrag(engine::PointerEventData& e) {
    e.useDragThreshold = false;
}

void SteeringWheel::OnDrag(engine::PointerEventData& e) {
    // PointerAngle jumps between 180 and -180 at the left of the centre: going from 170 to -170
    // gives a difference of 340, which the remainder turns into -20, a small left turn.
    const float pointer = PointerAngle(e);
    // The short way round from the last angle; clockwise on the screen turns right.
    const float turned = std::remainder(lastPointer_ - pointer, 360.0f);
    angle_ = std::clamp(angle_ + turned, -maxAngle, maxAngle);
    // Updated even at full lock, so turning back takes effect at once.
    lastPointer_ = pointer;
}

void SteeringWheel::OnPointerUp(engine::PointerEventData&) {
    held_ = false;
}

void SteeringWheel::OnEndDrag(engine::PointerEventData&) {
    held_ = false;
}

void SteeringWheel::OnDisable() {
    held_ = false;
    angle_ = 0.0f;
}

void SteeringWheel::Update() {
    if (!held_) {
        // Real time, as a hand lets go of a wheel whether or not the game runs.
        const float step = returnSpeed * world().time().unscaledDeltaTime;
        // At the default speed a 0.02 s frame gives a step of 10.8 degrees; max and min stop the
        // wheel at 0 instead of letting it swing past.
        angle_ = angle_ > 0.0f ? std::max(angle_ - step, 0.0f) : std::min(angle_ + step, 0.0f);
    }
    transform().SetLocalRotation(glm::angleAxis(glm::radians(-angle_), glm::vec3(0, 0, 1)));
}

}  // namespace trackside
