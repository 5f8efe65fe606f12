/*
 * Ties the three components to the physics world by id. Enabling creates a body, spring joint or
 * character capsule and keeps its id, the calls in between are forwarded with that id, and
 * disabling removes it. Without an id, velocities read as zero, forces are dropped and Move goes
 * nowhere, while the setters for mass, gravity and kinematic still store their field. Bodies come
 * from PhysicsScene::EnsureBody, which both Rigidbody and SpringJoint call, so the two can be
 * enabled in either order.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScene.h"

namespace trackside::engine {

TRACKSIDE_TYPE(Rigidbody, Component) {
    t.Field("mass", &Rigidbody::mass);
    t.Field("isKinematic", &Rigidbody::isKinematic);
    t.Field("useGravity", &Rigidbody::useGravity);
    t.Method("SetKinematic", &Rigidbody::SetKinematic);
}

TRACKSIDE_TYPE(SpringJoint, Component) {
    t.Field("connectedBody", &SpringJoint::connectedBody);
    t.Field("anchor", &SpringJoint::anchor);
    t.Field("connectedAnchor", &SpringJoint::connectedAnchor);
    t.Field("spring", &SpringJoint::spring);
    t.Field("damper", &SpringJoint::damper);
    t.Field("minDistance", &SpringJoint::minDistance);
    t.Field("maxDistance", &SpringJoint::maxDistance);
}

TRACKSIDE_TYPE(CharacterController, Component) {
    t.Field("radius", &CharacterController::radius);
    t.Field("height", &CharacterController::height);
    t.Field("center", &CharacterController::center);
    t.Field("slopeLimit", &CharacterController::slopeLimit);
}

namespace {
PhysicsWorld& WorldOf(const Component& c) {
    return c.world().Service<PhysicsScene>().physics();
}
}  // namespace

void Rigidbody::OnEnable() {
    auto& scene = world().Service<PhysicsScene>();
    scene.EnsureBody(*this);
    // Colliders that registered before the body did are carried by it from now on.
    for (Collider* c : gameObject().GetComponents<Collider>()) {
        // A disabled collider must stay out of the physics, so it is not registered here.
        if (!c->isActiveAndEnabled()) continue;
        // Unregistering first makes the registration start afresh, now that the body exists.
        scene.Unregister(*c);
        scene.Register(*c);
    }
}

void Rigidbody::OnDisable() {
    world().Service<PhysicsScene>().Unregister(*this);
}

glm::vec3 Rigidbody::velocity() const {
    return id_ ? WorldOf(*this).GetVelocity(id_) : glm::vec3(0.0f);
}
void Rigidbody::SetVelocity(const glm::vec3& v) {
    if (id_) WorldOf(*this).SetVelocity(id_, v);
}
glm::vec3 Rigidbody::angularVelocity() const {
    return id_ ? WorldOf(*this).GetAngularVelocity(id_) : glm::vec3(0.0f);
}
void Rigidbody::SetAngularVelocity(const glm::vec3& v) {
    if (id_) WorldOf(*this).SetAngularVelocity(id_, v);
}
void Rigidbody::AddForce(const glm::vec3& force) {
    if (id_) WorldOf(*this).AddForce(id_, force);
}
void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& point) {
    if (id_) WorldOf(*this).AddForceAtPosition(id_, force, point);
}
void Rigidbody::SetKinematic(bool kinematic) {
    // The field is written even when there is no body yet, so the choice is not lost.
    isKinematic = kinematic;
    if (id_) WorldOf(*this).SetKinematic(id_, kinematic);
}
void Rigidbody::SetMass(float m) {
    mass = m;
    if (id_) WorldOf(*this).SetMass(id_, m);
}
void Rigidbody::SetUseGravity(bool use) {
    useGravity = use;
    if (id_) WorldOf(*this).SetUseGravity(id_, use);
}

void SpringJoint::OnEnable() {
    auto* own = gameObject().GetComponent<Rigidbody>();
    if (!own) {
        Log::Warning("SpringJoint on " + GetName() +
                     " needs a Rigidbody on its object; it does nothing");
        return;
    }
    auto& scene = world().Service<PhysicsScene>();
    SpringJointDesc d;
    // EnsureBody rather than Id(): this joint may be enabled before the Rigidbody beside it, whose
    // id would then still be empty.
    d.body = scene.EnsureBody(*own);
    d.anchor = anchor;
    // With no connected body the description keeps its empty id, and connectedAnchor is then a
    // point in the world.
    if (Rigidbody* other = connectedBody.Get()) d.connectedBody = scene.EnsureBody(*other);
    d.connectedAnchor = connectedAnchor;
    d.settings = SpringSettings{spring, damper, minDistance, maxDistance};
    id_ = scene.physics().AddSpringJoint(d);
}

void SpringJoint::OnDisable() {
    // The id is empty when OnEnable found no Rigidbody, so there is no joint to remove.
    if (!id_) return;
    WorldOf(*this).RemoveJoint(id_);
    id_ = {};
}

// Passes on the four spring figures only. The anchors and the connected body are read in OnEnable,
// so changing those takes a disable and enable.
void SpringJoint::Refresh() {
    if (id_)
        WorldOf(*this).SetSpring(id_, SpringSettings{spring, damper, minDistance, maxDistance});
}

void CharacterController::OnEnable() {
    auto& scene = world().Service<PhysicsScene>();
    CharacterDesc d;
    d.position = transform().position();
    d.radius = radius;
    d.height = height;
    d.center = center;
    d.slopeLimit = slopeLimit;
    d.layer = gameObject().layer();
    // The tag is kept because OnDisable has to retire the same one.
    tag_ = scene.OwnerTag(*this);
    d.owner = tag_;
    id_ = scene.physics().AddCharacter(d);
}

void CharacterController::OnDisable() {
    if (!id_) return;
    auto& scene = world().Service<PhysicsScene>();
    // The collider goes first, so that no live collider carries a retired tag.
    scene.physics().RemoveCollider(id_);
    scene.RetireOwner(tag_);
    id_ = {};
}

CharacterMoveResult CharacterController::Move(const glm::vec3& motion) {
    if (!id_) return CharacterMoveResult{transform().position()};
    // The pose set below has the identity rotation, so the capsule stays upright whichever way the
    // object faces.
    auto& physics = WorldOf(*this);
    // A transform moved by code since the last move teleports the capsule first.
    physics.SetColliderPose(id_, Pose{transform().position(), glm::quat(1, 0, 0, 0)});
    CharacterMoveResult r = physics.Move(id_, motion);
    // The next Move starts by putting the capsule at the transform, so without this write it would
    // be pulled back to where it was.
    transform().SetPosition(r.position);
    // Describes the last Move only; it does not change until Move runs again.
    grounded_ = r.collidedBelow;
    return r;
}

}  // namespace trackside::engine
