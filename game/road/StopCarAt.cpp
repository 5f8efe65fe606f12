/*
 * An entering player car is remembered, frozen and tweened onto the marker, and a delayed NextStep
 * runs the callbacks.
 */
#include "game/road/StopCarAt.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "tween/WorldTweens.h"
#include "vehicle/CarController.h"

namespace trackside {

TRACKSIDE_TYPE(StopCarAt, engine::Behaviour) {
    t.Field("toDoOnComplete", &StopCarAt::toDoOnComplete)
        .Doc("run 2 s after the car is parked on the marker");
    t.Method("StopPlayerStayKinematic", &StopCarAt::StopPlayerStayKinematic);
    t.Method("NextStep", &StopCarAt::NextStep);
}

namespace {
constexpr float kMoveTime = 1.0f;
constexpr float kNextStepDelay = 2.0f;
}  // namespace

void StopCarAt::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    car = other.gameObject().GetComponent<vehicle::CarController>();
    if (!car) return;
    StopPlayerStayKinematic(&transform());
    // Only the mesh is switched off: the object must stay active, since the car is now its child
    // and NextStep is still pending.
    if (auto* marker = gameObject().GetComponent<engine::MeshRenderer>()) marker->SetEnabled(false);
}

void StopCarAt::StopPlayerStayKinematic(engine::Transform* positionToSet) {
    vehicle::CarController* parked = car.Get();
    // Needs a car from an earlier entry, so a call from elsewhere before that does nothing.
    if (!parked || !positionToSet) return;
    parked->canControl = false;
    // Made kinematic before the tweens start, so physics does not pull against them.
    if (engine::Rigidbody* body = parked->body()) body->SetKinematic(true);
    engine::Transform& carTransform = parked->transform();
    tween::MoveTo(carTransform, positionToSet->position(), kMoveTime);
    tween::RotateTo(carTransform, positionToSet->rotation(), kMoveTime);
    // Keeps the world pose, so the car does not jump as the tweens begin.
    carTransform.SetParent(positionToSet, true);
    // The move takes 1 s, so the car rests for about a second before the callbacks run.
    Invoke("NextStep", kNextStepDelay);
}

void StopCarAt::NextStep() {
    toDoOnComplete.Invoke();
}

}  // namespace trackside
