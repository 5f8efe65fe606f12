/*
 * Keeps the scene's components and the physics world in step. Each fixed step pushes changed
 * transforms and shapes in, advances the physics, writes dynamic bodies back to their transforms
 * and then sends the resulting events to the behaviours on both objects. Transform versions tell
 * what moved since the last exchange, and numeric tags in owners_ lead from an event or ray hit
 * back to its component. Colliders come and go through Register and Unregister, which create a
 * carrying body when it is needed.
 */
#include "engine/physics/PhysicsScene.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace trackside::engine {

PhysicsScene::PhysicsScene(World& world) : world_(world) {
    hook_ = world_.AddPhaseHook(FramePhase::FixedStep, [this] { FixedStep(); });
}

PhysicsScene::~PhysicsScene() = default;

Pose PhysicsScene::WorldPose(const Component& c) const {
    return Pose{c.transform().position(), c.transform().rotation()};
}

uint64_t PhysicsScene::OwnerTag(Component& component) {
    // Tags start at 1, so the default owner 0 finds nothing in owners_.
    const uint64_t tag = nextTag_++;
    owners_[tag] = &component;
    return tag;
}

void PhysicsScene::RetireOwner(uint64_t tag) {
    // Waits here until Dispatch moves it to retired_, and is erased by the Dispatch after that.
    // Two lists are needed because a handler may remove a collider in the middle of Dispatch, and
    // its exit event then comes only with the next step.
    retiring_.push_back(tag);
}

Rigidbody* PhysicsScene::CarryingBody(const Collider& collider) {
    Rigidbody* rb = collider.attachedRigidbody();
    // A disabled nearest body does not carry the collider, and no body further up is tried: the
    // collider counts as static.
    return rb && rb->isActiveAndEnabled() ? rb : nullptr;
}

Pose PhysicsScene::PoseInBody(const Collider& collider, const Rigidbody& body) {
    const Transform& bt = body.transform();
    const Transform& ct = collider.transform();
    // World positions already contain any scale, so turning their difference into the body's axes
    // is enough: an unrotated body at (10, 0, 0) and a collider at (10, 2, 0) give (0, 2, 0).
    const glm::quat toBody = glm::inverse(bt.rotation());
    return Pose{toBody * (ct.position() - bt.position()), toBody * ct.rotation()};
}

// Creates the body on first need, so a collider that registers before its Rigidbody brings the
// body in; later calls return the same id.
BodyId PhysicsScene::EnsureBody(Rigidbody& body) {
    if (body.id_) return body.id_;
    BodyDesc desc;
    desc.pose = WorldPose(body);
    desc.mass = body.mass;
    desc.isKinematic = body.isKinematic;
    desc.useGravity = body.useGravity;
    body.id_ = physics_.AddBody(desc);
    // The pose was just handed over, so the next sync need not send it again.
    body.syncedVersion_ = body.transform().Version();
    bodies_.push_back(&body);
    return body.id_;
}

void PhysicsScene::Unregister(Rigidbody& body) {
    if (!body.id_) return;
    // Colliders carried by the body leave with it and come back as they are re-enabled.
    for (Collider* c : std::vector<Collider*>(colliders_))
        if (c->attachedRigidbody() == &body) Unregister(*c);
    // Last, because the physics world turns colliders still attached to a removed body into static
    // ones.
    physics_.RemoveBody(body.id_);
    body.id_ = {};
    std::erase(bodies_, &body);
}

void PhysicsScene::Register(Collider& collider) {
    if (collider.id_) return;
    ColliderDesc desc;
    desc.shape = collider.Shape();
    desc.isTrigger = collider.isTrigger;
    desc.layer = collider.gameObject().layer();
    if (Rigidbody* rb = CarryingBody(collider)) {
        desc.body = EnsureBody(*rb);
        desc.pose = PoseInBody(collider, *rb);
    } else {
        desc.pose = WorldPose(collider);
    }
    // These copies record what the physics was given; SyncToPhysics compares against them to find
    // changes.
    collider.body_ = desc.body;
    collider.bodyPose_ = desc.pose;
    collider.shape_ = desc.shape;
    collider.tag_ = OwnerTag(collider);
    desc.owner = collider.tag_;
    collider.id_ = physics_.AddCollider(desc);
    collider.syncedVersion_ = collider.transform().Version();
    colliders_.push_back(&collider);
    // The physics world forgets ignored pairs when a collider is removed, and a new registration
    // has a new id, so the remembered pairs are applied again. They run in the order they were
    // asked for, so the latest call for a pair wins. A destroyed collider yields null and is
    // passed over.
    for (auto& pair : ignored_) {
        Collider* a = pair.a.Get();
        Collider* b = pair.b.Get();
        if (a && b && a->id_ && b->id_ && (a == &collider || b == &collider))
            physics_.IgnoreCollision(a->id_, b->id_, pair.ignore);
    }
}

void PhysicsScene::Unregister(Collider& collider) {
    if (!collider.id_) return;
    physics_.RemoveCollider(collider.id_);
    collider.id_ = {};
    // The owner stays known until the exit events of the next step have been sent.
    RetireOwner(collider.tag_);
    std::erase(colliders_, &collider);
}

void PhysicsScene::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    ignored_.push_back(IgnoredPair{&a, &b, ignore});
    if (a.id_ && b.id_) physics_.IgnoreCollision(a.id_, b.id_, ignore);
}

void PhysicsScene::SyncToPhysics() {
    for (Rigidbody* rb : bodies_) {
        const uint64_t v = rb->transform().Version();
        // An unchanged version means the transform still matches the physics, and a simulated body
        // must not be set back to its own pose.
        if (v == rb->syncedVersion_) continue;
        physics_.SetBodyPose(rb->id_, WorldPose(*rb));
        rb->syncedVersion_ = v;
    }
    reparented_.clear();
    for (Collider* c : colliders_) {
        // A size set in a field, or a scale, changes the shape without moving anything.
        if (const ColliderShapeDesc shape = c->Shape(); !(shape == c->shape_)) {
            physics_.SetColliderShape(c->id_, shape);
            c->shape_ = shape;
        }
        const uint64_t v = c->transform().Version();
        if (v == c->syncedVersion_) continue;
        c->syncedVersion_ = v;
        Rigidbody* rb = CarryingBody(*c);
        // The second test catches an enabled body that has no physics body yet; Register creates
        // it through EnsureBody.
        if ((rb ? rb->id_ : BodyId{}) != c->body_ || (rb && !rb->id_)) {
            // Moved onto another body or off one (a load picked up by a tool): registered anew.
            reparented_.push_back(c);
            continue;
        }
        if (!rb) {
            physics_.SetColliderPose(c->id_, WorldPose(*c));
            continue;
        }
        // Carried: only a move within the body (forks rising on their machine) changes anything.
        const Pose inBody = PoseInBody(*c, *rb);
        // q and -q are the same rotation, hence the absolute value: equal rotations give a dot
        // product of 1 or -1 and a difference of 0.
        if (glm::distance(inBody.position, c->bodyPose_.position) > kPoseTolerance ||
            1.0f - std::abs(glm::dot(inBody.rotation, c->bodyPose_.rotation)) > kPoseTolerance) {
            physics_.SetColliderPose(c->id_, inBody);
            c->bodyPose_ = inBody;
        }
    }
    // Done after the loop, since both calls change colliders_ while it would be walked.
    for (Collider* c : reparented_) {
        Unregister(*c);
        Register(*c);
    }
}

void PhysicsScene::SyncFromPhysics() {
    for (Rigidbody* rb : bodies_) {
        // Kinematic bodies are led by their transform, so nothing is written back.
        if (rb->isKinematic) continue;
        const Pose p = physics_.GetBodyPose(rb->id_);
        rb->transform().SetPositionAndRotation(p.position, p.rotation);
        // Writing the pose changed the version; recording it keeps the next sync from sending the
        // same pose back as if the object had been moved by hand.
        rb->syncedVersion_ = rb->transform().Version();
        // Colliders on the body's own object moved with it.
        for (Collider* c : colliders_)
            if (&c->gameObject() == &rb->gameObject()) c->syncedVersion_ = c->transform().Version();
    }
}

namespace {

template <class F>
void ToBehaviours(World& world, GameObject& object, const char* what, F&& f) {
    const auto& comps = object.Components();
    // Walks by index and reads the size each time, so a handler may add components to the object
    // during the loop.
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (!c->isActiveAndEnabled()) continue;
        world.Guard(c, what, [&] { f(*c); });
    }
}

}  // namespace

void PhysicsScene::Dispatch() {
    // Handlers may add or remove colliders here, because the event list changes only when the
    // physics steps.
    for (const PhysicsEvent& e : physics_.Events()) {
        auto ia = owners_.find(e.ownerA);
        auto ib = owners_.find(e.ownerB);
        Collider* a = ia == owners_.end() ? nullptr : dynamic_cast<Collider*>(ia->second.Get());
        Collider* b = ib == owners_.end() ? nullptr : dynamic_cast<Collider*>(ib->second.Get());
        Component* ca = ia == owners_.end() ? nullptr : ia->second.Get();
        Component* cb = ib == owners_.end() ? nullptr : ib->second.Get();
        if (!ca || !cb) continue;  // a side was destroyed: there is nothing to name it by
        switch (e.type) {
            case PhysicsEventType::TriggerEnter:
            case PhysicsEventType::TriggerExit: {
                const bool enter = e.type == PhysicsEventType::TriggerEnter;
                const char* what = enter ? "OnTriggerEnter" : "OnTriggerExit";
                // Characters have no collider component; they hear triggers but are not named.
                if (b)
                    ToBehaviours(world_, ca->gameObject(), what, [&](Component& c) {
                        enter ? c.OnTriggerEnter(*b) : c.OnTriggerExit(*b);
                    });
                if (a)
                    ToBehaviours(world_, cb->gameObject(), what, [&](Component& c) {
                        enter ? c.OnTriggerEnter(*a) : c.OnTriggerExit(*a);
                    });
                break;
            }
            case PhysicsEventType::CollisionEnter:
            case PhysicsEventType::CollisionExit: {
                const bool enter = e.type == PhysicsEventType::CollisionEnter;
                const char* what = enter ? "OnCollisionEnter" : "OnCollisionExit";
                // Each side is told about the other one. The velocity is a's minus b's, so b gets
                // it negated; exits carry zero velocity and no contacts.
                Collision toA{b, &cb->gameObject(), e.relativeVelocity, physics_.Contacts(e)};
                Collision toB{a, &ca->gameObject(), -e.relativeVelocity, physics_.Contacts(e)};
                ToBehaviours(world_, ca->gameObject(), what, [&](Component& c) {
                    enter ? c.OnCollisionEnter(toA) : c.OnCollisionExit(toA);
                });
                ToBehaviours(world_, cb->gameObject(), what, [&](Component& c) {
                    enter ? c.OnCollisionEnter(toB) : c.OnCollisionExit(toB);
                });
                break;
            }
        }
    }
    // Owners of colliders removed before this step were kept for its exit events.
    for (uint64_t tag : retired_) owners_.erase(tag);
    // Tags retired since the last Dispatch now wait for one more step, and the emptied list
    // collects new ones.
    retired_.swap(retiring_);
    retiring_.clear();
}

void PhysicsScene::FixedStep() {
    // The order matters: the step must start from current transforms, and handlers must run after
    // the results are written back so that they see the new positions.
    SyncToPhysics();
    physics_.Step(world_.time().fixedDeltaTime);
    SyncFromPhysics();
    Dispatch();
}

std::optional<RaycastHit> PhysicsScene::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, uint32_t layerMask,
                                                bool hitTriggers, const Rigidbody* ignore) const {
    auto hit = physics_.Raycast(origin, direction, maxDistance, layerMask,
                                hitTriggers ? QueryTriggers::Hit : QueryTriggers::Ignore,
                                ignore ? ignore->Id() : BodyId{});
    if (!hit) return std::nullopt;
    RaycastHit out;
    // A hit on something that is not a Collider component, such as a character, still counts, with
    // collider left null.
    if (auto it = owners_.find(hit->owner); it != owners_.end())
        out.collider = dynamic_cast<Collider*>(it->second.Get());
    out.point = hit->point;
    out.normal = hit->normal;
    out.distance = hit->distance;
    return out;
}

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, uint32_t layerMask,
                                           bool hitTriggers) {
    return World::Current().Service<PhysicsScene>().Raycast(origin, direction, maxDistance,
                                                            layerMask, hitTriggers);
}

void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (!a || !b) {
        Log::Warning("Physics.IgnoreCollision: a collider is missing");
        return;
    }
    World::Current().Service<PhysicsScene>().IgnoreCollision(*a, *b, ignore);
}

}  // namespace trackside::engine
