/*
 * Sets a traffic vehicle's speed from what its look-ahead rays meet and spins its wheels as it
 * moves. FixedUpdate stores the ray result in hitAtleastOnce, and Update reads it to slow the
 * follower or bring it back towards the speed recorded in Start.
 */
#include "game/road/CarWheelRotate.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/road/TrafficLookAhead.h"
#include "spline/SplineFollowerComponent.h"

namespace trackside {

TRACKSIDE_TYPE(CarWheelRotate, engine::Behaviour) {
    t.Field("carWheels", &CarWheelRotate::carWheels).Doc("wheel meshes spun by the distance");
    t.Field("multiple", &CarWheelRotate::multiple)
        .Doc("wheel degrees per metre travelled, per local axis");
    t.Field("rayPoints", &CarWheelRotate::rayPoints)
        .Doc("look-ahead ray origins; each ray runs along its point's forward");
    t.Field("splineFollower", &CarWheelRotate::splineFollower)
        .Doc("the follower that moves this vehicle; empty: nothing happens");
    t.Field("toDetect", &CarWheelRotate::toDetect).Doc("layer mask of obstacles (bit n: layer n)");
    t.Field("detectDistance", &CarWheelRotate::detectDistance).Doc("ray length, m").Range(0, 100);
    t.Field("reductionSpeed", &CarWheelRotate::reductionSpeed)
        .Doc("m/s taken off per 1/60 s while an obstacle is seen")
        .Range(0, 10);
    t.Field("increaseSpeed", &CarWheelRotate::increaseSpeed)
        .Doc("m/s added per 1/60 s while clear and below the cruising speed")
        .Range(0, 10);
}

void CarWheelRotate::Awake() {
    body_ = gameObject().GetComponent<engine::Rigidbody>();
    // One point set in the scene is enough to skip the search. A child that is not found is left
    // out, so the list can end up shorter than three.
    if (!rayPoints.empty()) return;
    for (const char* name : {"RaycastPoint_Center", "RaycastPoint_Right", "RaycastPoint_Left"})
        if (engine::Transform* point = transform().Find(name)) rayPoints.emplace_back(point);
}

void CarWheelRotate::Start() {
    // The cruising speed is read once; changing the follower's speed later does not move this
    // target.
    if (const spline::SplineFollowerComponent* follower = splineFollower.Get())
        originalSpeed = follower->Speed();
}

void CarWheelRotate::FixedUpdate() {
    if (!splineFollower) return;
    // The cast keeps the bits, so a mask with layer 31 set, negative as an int, still works.
    hitAtleastOnce = TrafficLookAhead::SeesObstacle(rayPoints, detectDistance,
                                                    static_cast<uint32_t>(toDetect), body_);
}

void CarWheelRotate::Update() {
    spline::SplineFollowerComponent* follower = splineFollower.Get();
    if (!follower) return;
    TrafficLookAhead::SpinWheels(carWheels, transform().position(), lastPosition, multiple);
    const float dt = world().time().deltaTime;
    // By the units given for the fields, the defaults slow the vehicle by 0.05 * 60 = 3 m/s each
    // second and speed it up by 0.2 * 60 = 12 m/s each second.
    if (hitAtleastOnce)
        follower->SetSpeed(follower->Speed() - TrafficLookAhead::Step(reductionSpeed, dt));
    else if (follower->Speed() < originalSpeed)
        follower->SetSpeed(follower->Speed() + TrafficLookAhead::Step(increaseSpeed, dt));
}

}  // namespace trackside
