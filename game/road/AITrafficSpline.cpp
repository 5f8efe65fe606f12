/*
 * Runs one traffic vehicle whose motion comes from a spline follower: this code sets the
 * follower's speed, turns the wheels to match and stops or resumes on trigger contact. Awake finds
 * the follower and Start saves its speed in originalSpeed, the value that later resumes return to,
 * so the follower needs its cruising speed before Start. Without a follower the speed changes and
 * the wheel spin do nothing.
 */
#include "game/road/AITrafficSpline.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "spline/SplineFollowerComponent.h"

namespace trackside {

TRACKSIDE_TYPE(AITrafficSpline, engine::Behaviour) {
    t.Field("follower", &AITrafficSpline::follower)
        .Doc("the follower that moves this vehicle; empty: the one on this object");
    t.Field("wheels", &AITrafficSpline::wheels).Doc("wheel meshes to spin");
    t.Field("amountOfVehMo", &AITrafficSpline::amountOfVehMo)
        .Doc("wheel degrees per m/s of speed per second");
    t.Field("originalSpeed", &AITrafficSpline::originalSpeed)
        .Doc("the follower's speed before the first frame");
    t.Field("shouldMove", &AITrafficSpline::shouldMove).Doc("the wheels spin");
    t.Method("StopMovement", &AITrafficSpline::StopMovement);
    t.Method("RestartMovement", &AITrafficSpline::RestartMovement);
    t.Method("CloseObject", &AITrafficSpline::CloseObject);
    t.Method("OpenObject", &AITrafficSpline::OpenObject);
}

void AITrafficSpline::Awake() {
    if (!follower) follower = gameObject().GetComponent<spline::SplineFollowerComponent>();
}

void AITrafficSpline::Start() {
    if (const spline::SplineFollowerComponent* f = follower.Get()) originalSpeed = f->Speed();
}

void AITrafficSpline::SetSpeed(float speed) {
    if (spline::SplineFollowerComponent* f = follower.Get()) f->SetSpeed(speed);
}

void AITrafficSpline::Update() {
    const spline::SplineFollowerComponent* f = follower.Get();
    if (!shouldMove || !f) return;
    // At 10 m/s with 30 degrees per m/s and a 0.02 s frame this gives 6 degrees; a speed of 0
    // stops the wheels with shouldMove still true.
    const float degrees = amountOfVehMo * world().time().deltaTime * f->Speed();
    for (const engine::Ptr<engine::Transform>& wheel : wheels)
        if (engine::Transform* w = wheel.Get()) w->Rotate(glm::vec3(degrees, 0.0f, 0.0f));
}

void AITrafficSpline::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Player")) {
        SetSpeed(0.0f);
        return;
    }
    if (!other.CompareTag("Traffic")) return;
    const AITrafficSpline* ahead = other.gameObject().GetComponent<AITrafficSpline>();
    const spline::SplineFollowerComponent* mine = follower.Get();
    const spline::SplineFollowerComponent* theirs = ahead ? ahead->follower.Get() : nullptr;
    // Of two vehicles the one behind yields: at 0.40 meeting 0.55 it stops, while the other,
    // making the same test from its side, drives on.
    if (mine && theirs && theirs->Percent() > mine->Percent()) SetSpeed(0.0f);
}

void AITrafficSpline::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag("Traffic") || other.CompareTag("Player")) SetSpeed(originalSpeed);
}

void AITrafficSpline::StopMovement() {
    SetSpeed(0.0f);
    // Called by name, so the string has to match the method registered above.
    Invoke("RestartMovement", kStopTime);
}

void AITrafficSpline::RestartMovement() {
    SetSpeed(originalSpeed);
}

void AITrafficSpline::CloseObject() {
    shouldMove = false;
    // The follower can be set to one on another object, which deactivating this object would not
    // stop.
    if (spline::SplineFollowerComponent* f = follower.Get()) f->SetEnabled(false);
    gameObject().SetActive(false);
}

void AITrafficSpline::OpenObject() {
    shouldMove = true;
    if (spline::SplineFollowerComponent* f = follower.Get()) f->SetEnabled(true);
    gameObject().SetActive(true);
}

}  // namespace trackside
