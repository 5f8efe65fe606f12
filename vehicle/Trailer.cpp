/*
 * Couples the trailer's body to a car's with one spring joint and keeps the joint's id so it can
 * be removed later. Attaching again or disabling the trailer drops the old joint first, so it
 * holds one hitch at most.
 */
#include "vehicle/Trailer.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/CarController.h"

namespace trackside::vehicle {

TRACKSIDE_TYPE(Trailer, engine::Behaviour) {
    t.Field("hitchPoint", &Trailer::hitchPoint).Doc("the hitch in the trailer's frame, m");
    t.Field("carHitchPoint", &Trailer::carHitchPoint).Doc("the hitch in the car's frame, m");
    t.Field("stiffness", &Trailer::stiffness).Doc("hitch spring stiffness, N/m").Range(0, 1e9);
    t.Field("damping", &Trailer::damping).Doc("hitch spring damping, N s/m").Range(0, 1e8);
    t.Method("Detach", &Trailer::Detach);
}

void Trailer::OnDisable() {
    Detach();
}

void Trailer::Attach(CarController& car) {
    // Comes before the body check, so a failed attach leaves the trailer unhitched, not still tied
    // to its former car.
    Detach();
    engine::Rigidbody* own = gameObject().GetComponent<engine::Rigidbody>();
    engine::Rigidbody* carBody = car.body();
    if (!own || !carBody) {
        noBodies_.Warning([&] {
            return "Trailer on " + GetName() + " cannot hitch to " + car.GetName() +
                   ": both need a Rigidbody";
        });
        return;
    }
    auto& scene = world().Service<engine::PhysicsScene>();
    engine::SpringJointDesc hitch;
    hitch.body = scene.EnsureBody(*own);
    hitch.anchor = hitchPoint;
    hitch.connectedBody = scene.EnsureBody(*carBody);
    hitch.connectedAnchor = carHitchPoint;
    // The pull grows with the gap between the two anchors: at the default 200000 N/m, 1 cm apart
    // gives about 2000 N.
    hitch.settings = engine::SpringSettings{stiffness, damping, 0.0f, 0.0f};
    joint_ = scene.physics().AddSpringJoint(hitch);
    car_ = &car;
}

void Trailer::Detach() {
    // This also runs with nothing hitched, so the id is tested first, and clearing it below keeps
    // a second call from removing the same joint twice.
    if (joint_) world().Service<engine::PhysicsScene>().physics().RemoveJoint(joint_);
    joint_ = {};
    car_ = nullptr;
}

}  // namespace trackside::vehicle
