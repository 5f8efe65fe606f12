/*
 * Implements the physics world over Bullet. Callers hold plain ids, which are looked up to reach
 * the Collider, Body and SpringJoint records held by Impl. A collider is either a Bullet object of
 * its own or a child of its body's compound shape, and user pointers lead from Bullet back to
 * these records in filters and callbacks. A step applies springs as impulses, lets Bullet simulate
 * once, hands the contact points to the ContactTracker and then refreshes bounds, so that queries
 * match the new poses. Characters are not simulated: Move sweeps and slides them when called.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/Log.h"
#include "engine/physics/ContactTracker.h"

namespace trackside::engine {
namespace {

// Pairs closer than this start touching and stop once this far apart; characters keep this gap
// to what they stand on or slide along.
constexpr float kContactOffset = 0.01f;
// Characters push out of anything they overlap deeper than this.
constexpr float kPenetrationTolerance = 0.001f;
// Used in place of a size that is not finite and positive; a positive size below it is kept as
// given.
constexpr float kMinSize = 0.001f;
constexpr float kMinMass = 0.001f;
// Longer rays are cut to this length, so an infinite maxDistance still gives a finite end point.
constexpr float kMaxRayDistance = 100000.0f;
// Bounds the surfaces one move can slide along; motion left after the last pass is dropped.
constexpr int kMoveIterations = 4;
// Overlaps are resolved one at a time, the deepest first, so a corner can take more than one pass.
constexpr int kRecoverIterations = 4;
const btVector3 kGravity(0.0f, -9.81f, 0.0f);

// What a Bullet object's user index says its user pointer is.
enum ObjectKind : int { kBodyObject = 1, kColliderObject = 2 };

btVector3 ToBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
// Bullet's quaternion takes w last while glm's constructor takes it first, so the order here and
// in ToPose must differ.
btTransform ToBt(const Pose& p) {
    return btTransform(btQuaternion(p.rotation.x, p.rotation.y, p.rotation.z, p.rotation.w),
                       ToBt(p.position));
}
glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
Pose ToPose(const btTransform& t) {
    const btQuaternion q = t.getRotation();
    return {ToGlm(t.getOrigin()), glm::quat(q.w(), q.x(), q.y(), q.z())};
}
btTransform Translation(const btVector3& v) {
    return btTransform(btQuaternion::getIdentity(), v);
}

// False for zero, negative numbers, NaN and infinity, so one test covers the unusable sizes,
// masses and time steps.
bool Positive(float v) {
    return std::isfinite(v) && v > 0.0f;
}

bool Finite(const glm::vec3& v) {
    // One NaN or infinity spoils the whole sum, and opposite infinities add up to NaN, so a single
    // test covers all three components.
    return std::isfinite(v.x + v.y + v.z);
}

// Bullet quietly drops objects whose bounds overflow, so poses that are not numbers stop here.
bool ValidPose(const Pose& p, const char* call) {
    const glm::quat& q = p.rotation;
    // An all-zero quaternion describes no rotation, hence the length test. The length need not be
    // exactly 1, as Bullet divides by its square when it builds the matrix.
    if (Finite(p.position) && std::isfinite(q.x + q.y + q.z + q.w) && glm::dot(q, q) > 0.0f) {
        return true;
    }
    Log::Warning(std::string("Physics: ") + call + " was given a pose that is not finite");
    return false;
}

struct Body;

// One collider as this world knows it. Its address must not change while it lives, because its
// shape, its object and its body's lists hold raw pointers to it. A collider without an object of
// its own must have a body: ObjectOf and SetColliderPose then use the body without a check.
struct Collider {
    ColliderId id;
    uint64_t owner = 0;
    int layer = 0;
    bool isTrigger = false;
    bool enabled = true;
    bool isCharacter = false;
    float slopeCos = 0.0f;  // characters: ground at least this level is walkable
    ColliderShapeDesc shapeDesc;
    std::unique_ptr<btConvexShape> shape;
    btTransform pose = btTransform::getIdentity();  // see ColliderDesc::pose
    Body* body = nullptr;
    // Static colliders, triggers and characters are objects of their own; a body's solid
    // colliders are children of its compound shape instead.
    std::unique_ptr<btCollisionObject> object;
    // Kept on both sides: each collider of an ignored pair lists the other, so removing either has
    // to clean both lists.
    std::vector<ColliderId> ignored;
};

// The rigid body refers to the compound held here by value, so a Body must stay where it was
// created. `colliders` lists everything attached, while `children` has only the enabled solid ones
// and must match the compound's child order, because contact and hit indices are looked up in it.
struct Body {
    BodyId id;
    float mass = 1.0f;
    bool isKinematic = false;
    bool useGravity = true;
    btCompoundShape compound;
    std::unique_ptr<btRigidBody> rigid;
    std::vector<Collider*> colliders;  // attached, in the order they were added
    std::vector<Collider*> children;   // by compound child index
    glm::vec3 stepVelocity{0.0f};      // at the start of the step, for collision reports
};

// Not a Bullet constraint: ApplySprings turns it into impulses before each simulation step.
// RemoveBody erases the joints of a body that goes, which keeps both Body pointers valid.
struct SpringJoint {
    JointId id;
    Body* body = nullptr;
    btVector3 anchor;
    Body* connected = nullptr;
    btVector3 connectedAnchor;
    SpringSettings settings;
};

// Both sides list each other, so searching the shorter list is enough: with 1 id on one side and
// 40 on the other, one id is compared.
bool IsIgnored(const Collider& a, const Collider& b) {
    const bool aShorter = a.ignored.size() <= b.ignored.size();
    const std::vector<ColliderId>& list = aShorter ? a.ignored : b.ignored;
    return std::find(list.begin(), list.end(), aShorter ? b.id : a.id) != list.end();
}

// Bullet asks this for every pair of compound children (a body's colliders) before it tests them.
bool ChildShapesMayTouch(const btCollisionShape* s0, const btCollisionShape* s1) {
    // Each collider's shape carries a pointer to its collider. The placeholder sphere has none and
    // is let through here, since its body is already kept out by its filter groups.
    const auto* c0 = static_cast<const Collider*>(s0->getUserPointer());
    const auto* c1 = static_cast<const Collider*>(s1->getUserPointer());
    return !c0 || !c1 || !IsIgnored(*c0, *c1);
}

// The user index must be read first, because it decides what type the user pointer has. Null means
// the object belongs to a single collider.
Body* BodyOf(const btCollisionObject* o) {
    return o->getUserIndex() == kBodyObject ? static_cast<Body*>(o->getUserPointer()) : nullptr;
}

// The collider behind a Bullet object and, for a body, its compound child index.
Collider* ColliderAt(const btCollisionObject* o, int childIndex) {
    if (o->getUserIndex() == kColliderObject) return static_cast<Collider*>(o->getUserPointer());
    const Body* body = BodyOf(o);
    // The placeholder is child 0 of an otherwise empty compound but is not listed in `children`,
    // so its index yields null.
    if (!body || childIndex < 0 || childIndex >= static_cast<int>(body->children.size())) {
        return nullptr;
    }
    return body->children[childIndex];
}

// Ray and sweep tests pass the compound child's index in m_triangleIndex. Without shape info the
// index is -1, which still finds a collider with its own object but nothing on a body.
Collider* ColliderAt(const btCollisionObject* o, const btCollisionWorld::LocalShapeInfo* info) {
    return ColliderAt(o, info ? info->m_triangleIndex : -1);
}

// Solid colliders that block a character, itself and ignored ones excepted.
bool BlocksCharacter(const Collider& character, const Collider* other) {
    return other && other != &character && !other->isTrigger && !IsIgnored(character, *other);
}

// The pose with the centre offset applied along the collider's own axes, in the world or in the
// body's frame just as the pose is. An unrotated pose at (5, 0, 0) with centre (0, 1, 0) gives (5,
// 1, 0).
btTransform ShapeFrame(const Collider& c) {
    if (c.isCharacter) {
        // Characters stay upright whatever their object's rotation.
        return Translation(c.pose.getOrigin() + c.pose.getBasis() * ToBt(c.shapeDesc.center));
    }
    return c.pose * Translation(ToBt(c.shapeDesc.center));
}

std::string IdText(const char* kind, uint32_t value, const char* call) {
    return std::string("Physics: unknown ") + kind + " " + std::to_string(value) + " in " + call;
}

// Checks only the sizes the shape type uses, so a sphere with a zero height raises no warning.
ColliderShapeDesc ValidShape(const ColliderShapeDesc& in) {
    ColliderShapeDesc out = in;
    bool clamped = false;
    auto clamp = [&clamped](float& v) {
        if (!Positive(v)) {
            v = kMinSize;
            clamped = true;
        }
    };
    switch (out.type) {
        case ColliderShape::Box:
            clamp(out.halfExtents.x);
            clamp(out.halfExtents.y);
            clamp(out.halfExtents.z);
            break;
        case ColliderShape::Sphere:
            clamp(out.radius);
            break;
        case ColliderShape::Capsule:
            clamp(out.radius);
            clamp(out.height);
            break;
    }
    if (clamped) Log::Warning("Physics: collider sizes must be positive; using 0.001");
    return out;
}

int ValidLayer(int layer) {
    if (layer >= 0 && layer < 32) return layer;
    Log::Warning("Physics: layer " + std::to_string(layer) + " is outside 0..31; using 0");
    return 0;
}

float ValidMass(float mass) {
    if (Positive(mass)) return mass;
    Log::Warning("Physics: body mass must be positive; using 0.001");
    return kMinMass;
}

SpringSettings ValidSpring(SpringSettings s) {
    auto nonNegative = [](float& v, const char* name) {
        if (!(std::isfinite(v) && v >= 0.0f)) {
            Log::Warning(std::string("Physics: spring ") + name + " must not be negative; using 0");
            v = 0.0f;
        }
    };
    nonNegative(s.spring, "spring");
    nonNegative(s.damper, "damper");
    nonNegative(s.minDistance, "minDistance");
    nonNegative(s.maxDistance, "maxDistance");
    // Comes after the single repairs so that it compares usable values: minDistance 2 with a NaN
    // maxDistance first becomes 2 and 0, then 0 and 0.
    if (s.minDistance > s.maxDistance) {
        Log::Warning("Physics: spring minDistance is above maxDistance; using maxDistance");
        s.minDistance = s.maxDistance;
    }
    return s;
}

std::unique_ptr<btConvexShape> MakeShape(const ColliderShapeDesc& d) {
    switch (d.type) {
        case ColliderShape::Box:
            return std::make_unique<btBoxShape>(ToBt(d.halfExtents));
        case ColliderShape::Sphere:
            return std::make_unique<btSphereShape>(d.radius);
        case ColliderShape::Capsule:
            // Bullet's capsule height is the straight part between the cap centres, while ours
            // runs from tip to tip: radius 0.5 and height 2 give 1. A height below the diameter
            // gives 0, which is a sphere.
            return std::make_unique<btCapsuleShape>(d.radius,
                                                    std::max(0.0f, d.height - 2.0f * d.radius));
    }
    // Reached only with a value outside the enum; every path has to give a shape.
    return std::make_unique<btSphereShape>(d.radius);
}

// The acceleration the step will give the body before contacts: gravity and applied forces.
btVector3 FreeAcceleration(const btRigidBody& r) {
    if (r.isStaticOrKinematicObject()) return btVector3(0, 0, 0);
    // getGravity() is already an acceleration, while the applied force still needs dividing by the
    // mass: 10 N on 2 kg adds 5 m/s².
    return r.getGravity() + r.getTotalForce() * r.getInvMass();
}

// Nearest ray hit on a layer of the mask.
struct RayCallback final : btCollisionWorld::RayResultCallback {
    uint32_t layerMask = kAllLayers;
    bool hitTriggers = true;
    BodyId ignore;
    const Collider* hit = nullptr;
    btVector3 normal;

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r,
                             bool normalInWorldSpace) override {
        const Collider* c = ColliderAt(r.m_collisionObject, r.m_localShapeInfo);
        // A rejected hit leaves the closest fraction unchanged, so it cannot hide an accepted
        // collider behind it. An accepted one shortens the ray below, and only nearer hits count
        // from then on.
        if (!c || !((layerMask >> c->layer) & 1u) || (c->isTrigger && !hitTriggers) ||
            (ignore && c->body && c->body->id == ignore)) {
            return m_closestHitFraction;
        }
        hit = c;
        m_collisionObject = r.m_collisionObject;
        m_closestHitFraction = r.m_hitFraction;
        // Some shape tests give the normal in the object's frame, which then has to be rotated
        // into the world.
        normal = normalInWorldSpace
                     ? r.m_hitNormalLocal
                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
};

// Nearest blocking hit of a character's swept capsule.
struct SweepCallback final : btCollisionWorld::ConvexResultCallback {
    explicit SweepCallback(const Collider& self) : self(self) {}
    const Collider& self;
    bool hit = false;
    btVector3 normal;

    // Leaves out the character's own object before any shape is tested; BlocksCharacter would
    // reject it too, but only after the work of a hit.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ConvexResultCallback::needsCollision(proxy) &&
               proxy->m_clientObject != self.object.get();
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r,
                             bool normalInWorldSpace) override {
        if (!BlocksCharacter(self, ColliderAt(r.m_hitCollisionObject, r.m_localShapeInfo))) {
            return m_closestHitFraction;
        }
        hit = true;
        m_closestHitFraction = r.m_hitFraction;
        normal = normalInWorldSpace
                     ? r.m_hitNormalLocal
                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Move compares this normal's y with a cosine, so it has to be of unit length.
        normal.safeNormalize();
        return r.m_hitFraction;
    }
};

// Whether two colliders are closer than the contact offset.
struct PairDistanceCallback final : btCollisionWorld::ContactResultCallback {
    PairDistanceCallback(const Collider& a, const Collider& b) : a(a), b(b) {
        // Bullet's default threshold of 0 reports only surfaces that touch or overlap; this lets
        // points across a small gap through as well.
        m_closestDistanceThreshold = kContactOffset;
    }
    const Collider& a;
    const Collider& b;
    bool touching = false;

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int,
                             int index0, const btCollisionObjectWrapper* w1, int,
                             int index1) override {
        const Collider* c0 = ColliderAt(w0->getCollisionObject(), index0);
        const Collider* c1 = ColliderAt(w1->getCollisionObject(), index1);
        // Either object may be a body carrying more colliders than the one asked about, and Bullet
        // may hand the two over in either order.
        const bool pair = (c0 == &a && c1 == &b) || (c0 == &b && c1 == &a);
        if (pair && cp.getDistance() < kContactOffset) touching = true;
        return 0;
    }
};

// The deepest overlap of a character with something that blocks it.
struct PenetrationCallback final : btCollisionWorld::ContactResultCallback {
    explicit PenetrationCallback(const Collider& self) : self(self) {}
    const Collider& self;
    float depth = 0.0f;
    btVector3 push{0, 0, 0};  // unit direction that moves the character out

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int,
                             int index0, const btCollisionObjectWrapper* w1, int,
                             int index1) override {
        const bool selfIsA = w0->getCollisionObject() == self.object.get();
        const Collider* other = selfIsA ? ColliderAt(w1->getCollisionObject(), index1)
                                        : ColliderAt(w0->getCollisionObject(), index0);
        // The depth is the negated distance, so a distance of -0.02 is 0.02 deep. As `depth`
        // starts at 0, surfaces that are merely close are not taken.
        if (!BlocksCharacter(self, other) || -cp.getDistance() <= depth) return 0;
        depth = -cp.getDistance();
        // The normal points from the second object toward the first, so it leads out for a
        // character in first place and is turned round otherwise.
        push = selfIsA ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        return 0;
    }
};

}  // namespace

// Owns the Bullet world and the records behind the ids, and serves as Bullet's broadphase filter
// and the tracker's exit check. The records are declared after the Bullet world and so are
// destroyed before it, which is why the destructor has to take their objects out of the world
// first.
struct PhysicsWorld::Impl final : btOverlapFilterCallback, ContactTracker::ExitCheck {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    // The only child of a body without solid colliders, which Bullet needs to simulate it; such
    // a body is kept out of every pair and query by empty filter groups.
    btSphereShape placeholder{0.5f};

    std::unordered_map<uint32_t, std::unique_ptr<Collider>> colliders;
    std::unordered_map<uint32_t, std::unique_ptr<Body>> bodiesById;
    std::vector<Body*> bodies;  // in the order they were added
    std::vector<SpringJoint> joints;
    // Joints that went with one of their bodies: their owners still remove them, and that is
    // no mistake.
    std::unordered_set<uint32_t> jointsGoneWithBody;
    // Raised before use, so the first id is 1 and 0 stays the empty handle.
    uint32_t lastCollider = 0, lastBody = 0, lastJoint = 0;
    ContactTracker tracker;

    Impl() {
        world.setGravity(kGravity);
        // This replaces Bullet's built-in test of groups and masks, so needBroadphaseCollision has
        // to repeat that test itself.
        world.getPairCache()->setOverlapFilterCallback(this);
        // Bullet's child filter is process-wide; it finds each collider through its shape, so
        // every world can share it.
        gCompoundChildShapePairCallback = &ChildShapesMayTouch;
        gCompoundCompoundChildShapePairCallback = &ChildShapesMayTouch;
    }

    ~Impl() override {
        for (Body* b : bodies) world.removeRigidBody(b->rigid.get());
        for (auto& [id, c] : colliders) {
            // A disabled collider's object is not in the world and has no broadphase handle.
            if (c->object && c->object->getBroadphaseHandle())
                world.removeCollisionObject(c->object.get());
        }
    }

    // Which pairs the broadphase hands to the narrow phase.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // Bodies without solid colliders have group and mask 0 and drop out here.
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) {
            return false;
        }
        return PairMayTouch(static_cast<const btCollisionObject*>(p0->m_clientObject),
                            static_cast<const btCollisionObject*>(p1->m_clientObject));
    }

    // Decides by what the two objects are, whatever their distance. Things of one body do not
    // meet. Two objects of their own meet only if one is a trigger and neither ignores the other.
    // A trigger meets any body but its own. Every other pair needs a dynamic body on at least one
    // side, so a kinematic body resting on a static floor makes no contacts. Ignored colliders
    // inside a body are left to ChildShapesMayTouch.
    static bool PairMayTouch(const btCollisionObject* o0, const btCollisionObject* o1) {
        const Body* b0 = BodyOf(o0);
        const Body* b1 = BodyOf(o1);
        const Collider* c0 = b0 ? nullptr : static_cast<const Collider*>(o0->getUserPointer());
        const Collider* c1 = b1 ? nullptr : static_cast<const Collider*>(o1->getUserPointer());
        const Body* owner0 = b0 ? b0 : c0->body;
        const Body* owner1 = b1 ? b1 : c1->body;
        if (owner0 && owner0 == owner1) return false;
        if (c0 && c1) return !IsIgnored(*c0, *c1) && (c0->isTrigger || c1->isTrigger);
        if ((c0 && c0->isTrigger) || (c1 && c1->isTrigger)) return true;
        return (b0 && !b0->isKinematic) || (b1 && !b1->isKinematic);
    }

    // Contacts of box pairs vanish as soon as the boxes part by a hair, so a pair only counts
    // as gone once a distance query finds it a contact offset apart.
    bool StillTouching(ColliderId a, ColliderId b) override {
        auto ia = colliders.find(a.value);
        auto ib = colliders.find(b.value);
        // A collider removed since the last step ends its pairs.
        if (ia == colliders.end() || ib == colliders.end()) return false;
        const Collider& ca = *ia->second;
        const Collider& cb = *ib->second;
        btCollisionObject* oa = ObjectOf(ca);
        btCollisionObject* ob = ObjectOf(cb);
        // The distance query does not pass through the broadphase filter, so the filter rules are
        // repeated here: a pair also ends when one side was disabled or the two now ignore each
        // other.
        if (!oa || !ob || IsIgnored(ca, cb) || !PairMayTouch(oa, ob)) return false;
        PairDistanceCallback query(ca, cb);
        world.contactPairTest(oa, ob, query);
        return query.touching;
    }

    // The Bullet object that carries the collider, none while it is disabled.
    static btCollisionObject* ObjectOf(const Collider& c) {
        if (!c.enabled) return nullptr;
        // Without an object of its own the collider is a solid one on a body, so `body` is set.
        return c.object ? c.object.get() : c.body->rigid.get();
    }

    // An id that is 0, unknown or already removed gives null and a warning naming the public
    // method, and callers then leave without changing anything.
    Collider* FindCollider(ColliderId id, const char* call) const {
        auto it = colliders.find(id.value);
        if (it != colliders.end()) return it->second.get();
        Log::Warning(IdText("collider", id.value, call));
        return nullptr;
    }

    Body* FindBody(BodyId id, const char* call) const {
        auto it = bodiesById.find(id.value);
        if (it != bodiesById.end()) return it->second.get();
        Log::Warning(IdText("body", id.value, call));
        return nullptr;
    }

    // The result points into the `joints` vector, so adding or removing a joint makes it invalid.
    SpringJoint* FindJoint(JointId id, const char* call) {
        for (SpringJoint& j : joints) {
            if (j.id == id) return &j;
        }
        Log::Warning(IdText("joint", id.value, call));
        return nullptr;
    }

    // --- Colliders with objects of their own ---

    void CreateObject(Collider& c) {
        c.object = std::make_unique<btCollisionObject>();
        c.object->setCollisionShape(c.shape.get());
        c.object->setUserPointer(&c);
        c.object->setUserIndex(kColliderObject);
        // With this flag Bullet still finds the contacts, which the tracker needs for its events,
        // but does not push anything apart.
        if (c.isTrigger) {
            c.object->setCollisionFlags(c.object->getCollisionFlags() |
                                        btCollisionObject::CF_NO_CONTACT_RESPONSE);
        }
        // Never asleep, so moved static colliders and triggers always meet.
        c.object->setActivationState(DISABLE_DEACTIVATION);
        // Placed before it is inserted, because Bullet computes the bounds on insertion from the
        // current transform.
        PlaceObject(c);
        if (c.enabled) InsertObject(c);
    }

    void InsertObject(Collider& c) {
        world.addCollisionObject(c.object.get(), btBroadphaseProxy::DefaultFilter,
                                 btBroadphaseProxy::AllFilter);
    }

    // Does nothing for an object that is not in the world, so it may be called for a disabled
    // collider.
    void RemoveObject(Collider& c) {
        if (c.object->getBroadphaseHandle()) world.removeCollisionObject(c.object.get());
    }

    // An attached collider's frame is relative to its body: at (0, 1, 0) on an unrotated body at
    // (3, 0, 0) it lands at (3, 1, 0). Bounds are refreshed only while the object is in the
    // broadphase; a disabled one gets them when it is inserted.
    void PlaceObject(Collider& c) {
        const btTransform frame = ShapeFrame(c);
        c.object->setWorldTransform(c.body ? c.body->rigid->getWorldTransform() * frame : frame);
        if (c.object->getBroadphaseHandle()) world.updateSingleAabb(c.object.get());
    }

    // --- Bodies ---

    void InsertBody(Body& b) {
        const bool solid = !b.children.empty();
        world.addRigidBody(b.rigid.get(), solid ? btBroadphaseProxy::DefaultFilter : 0,
                           solid ? btBroadphaseProxy::AllFilter : 0);
        // Bodies never sleep: a sleeping body would miss triggers moved onto it.
        b.rigid->forceActivationState(DISABLE_DEACTIVATION);
    }

    // Turns the record's mass, kind and gravity choice into Bullet's settings. The inertia comes
    // from the compound as it stands at the call, so RebuildBody fills the compound first; a body
    // without solid colliders gets the placeholder's inertia.
    void ApplyDynamics(Body& b) {
        btRigidBody& r = *b.rigid;
        if (b.isKinematic) {
            r.setMassProps(0.0f, btVector3(0, 0, 0));
            // Bullet marks massless bodies static; kinematic ones must stay moving bodies.
            r.setCollisionFlags((r.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                btCollisionObject::CF_KINEMATIC_OBJECT);
        } else {
            btVector3 inertia;
            b.compound.calculateLocalInertia(b.mass, inertia);
            r.setMassProps(b.mass, inertia);
            // For a positive mass setMassProps clears the static flag itself, so only the
            // kinematic one is left to clear.
            r.setCollisionFlags(r.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        }
        // Bullet keeps a second, world-space inertia worked out from the local one and the
        // rotation, which is out of date after setMassProps.
        r.updateInertiaTensor();
        const bool gravity = b.useGravity && !b.isKinematic;
        // Bullet gives a dynamic body the world's gravity whenever it enters the world unless this
        // flag is set, so without it a floating body would start to fall after being re-entered.
        r.setFlags(gravity ? r.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                           : r.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        // Must follow setMassProps: Bullet stores gravity also as a force, multiplied by the mass
        // known at this moment.
        r.setGravity(gravity ? kGravity : btVector3(0, 0, 0));
    }

    // Rebuilds the compound from the enabled solid colliders and re-enters the body, which
    // also drops Bullet's cached pairs so new filters take effect.
    void RebuildBody(Body& b) {
        // AddBody comes here before the body has ever entered the world, hence the test.
        if (b.rigid->getBroadphaseHandle()) world.removeRigidBody(b.rigid.get());
        while (b.compound.getNumChildShapes() > 0) {
            b.compound.removeChildShapeByIndex(b.compound.getNumChildShapes() - 1);
        }
        b.children.clear();
        for (Collider* c : b.colliders) {
            if (c->enabled && !c->isTrigger) {
                b.compound.addChildShape(ShapeFrame(*c), c->shape.get());
                b.children.push_back(c);
            }
        }
        if (b.children.empty()) b.compound.addChildShape(btTransform::getIdentity(), &placeholder);
        ApplyDynamics(b);
        // Comes last, because the filter groups depend on `children` and Bullet takes the bounds
        // from the finished compound.
        InsertBody(b);
    }

    // Triggers ride on the body as objects of their own and must be moved after it; solid
    // colliders move with the compound and are skipped.
    void SyncAttached(Body& b) {
        for (Collider* c : b.colliders) {
            if (c->object) PlaceObject(*c);
        }
    }

    // Re-enters a collider's object or body so the broadphase filters its pairs again.
    void Reinsert(Collider& c) {
        if (c.object) {
            // A disabled collider is filtered afresh when it is next enabled, so there is nothing
            // to do for it now.
            if (c.enabled) {
                RemoveObject(c);
                InsertObject(c);
            }
        } else if (c.body) {
            // Leaving the world discards the body's broadphase proxy, so InsertBody chooses group
            // and mask again.
            world.removeRigidBody(c.body->rigid.get());
            InsertBody(*c.body);
        }
    }

    // --- Step ---

    void ApplySprings(float dt) {
        // Joints are worked one after another, and each reads velocities the earlier ones have
        // already changed, so their order has an influence on the result.
        for (const SpringJoint& j : joints) {
            btRigidBody& a = *j.body->rigid;
            btRigidBody* b = j.connected ? j.connected->rigid.get() : nullptr;
            const btVector3 pa = a.getWorldTransform() * j.anchor;
            const btVector3 pb = b ? b->getWorldTransform() * j.connectedAnchor : j.connectedAnchor;
            const btVector3 d = pb - pa;
            const float length = d.length();
            const SpringSettings& s = j.settings;
            // Positive when the spring is too long, negative when too short, 0 while slack. With
            // limits 1 and 3, a length of 3.5 gives 0.5 and a length of 0.25 gives -0.75.
            float stretch = 0.0f;
            if (length > s.maxDistance) {
                stretch = length - s.maxDistance;
            } else if (length < s.minDistance) {
                stretch = length - s.minDistance;
            }
            // Ends that coincide give no direction to act along, and dividing by their distance
            // would blow up; such a spring rests for this step.
            if (stretch == 0.0f || length < 1e-6f) continue;
            const btVector3 n = d / length;
            // The arms from the centres of mass, through which a pull at an off-centre anchor also
            // turns the body.
            const btVector3 ra = pa - a.getCenterOfMassPosition();
            const btVector3 rb = b ? pb - b->getCenterOfMassPosition() : btVector3(0, 0, 0);
            // Relative speed along the spring at the end of the step if the spring did nothing.
            float speed = -(a.getVelocityInLocalPoint(ra) + FreeAcceleration(a) * dt).dot(n);
            // How much the speed along the spring changes per unit of impulse, rotation included.
            // An end fixed to the world adds nothing.
            float inverseMass = a.computeImpulseDenominator(pa, n);
            if (b) {
                speed += (b->getVelocityInLocalPoint(rb) + FreeAcceleration(*b) * dt).dot(n);
                inverseMass += b->computeImpulseDenominator(pb, n);
            }
            // Neither end can be moved, as with two kinematic bodies, and no impulse would have an
            // effect.
            if (inverseMass <= 0.0f) continue;
            // Implicit Euler: the force is taken at the end of the step, so any stiffness is
            // stable.
            const float soft = s.spring * dt + s.damper;
            // With stretch 0.5, spring 10, damper 0.2, dt 0.02, speed 0 and inverse mass 1, `soft`
            // is 0.4 and the impulse is -0.1 / 1.008, about -0.099. A negative impulse draws the
            // ends together.
            float impulse =
                -dt * (s.spring * stretch + soft * speed) / (1.0f + dt * inverseMass * soft);
            // Damping may weaken the spring to nothing but not reverse it, so a rope cannot push.
            // In the example above, ends closing at 20 m/s would give a positive impulse, which
            // becomes 0.
            impulse = stretch > 0.0f ? std::min(impulse, 0.0f) : std::max(impulse, 0.0f);
            a.applyImpulse(-n * impulse, ra);
            if (b) b->applyImpulse(n * impulse, rb);
        }
    }

    // The velocity from before the simulation, so a collision reports the speed of impact and not
    // what the solver left of it. The body's spin is not included, and colliders without a body,
    // characters among them, count as still.
    glm::vec3 VelocityOf(const Collider& c) const {
        return c.body ? c.body->stepVelocity : glm::vec3(0.0f);
    }

    // Every manifold point closer than the contact offset is one touch of its collider pair.
    void CollectTouches() {
        const int manifolds = dispatcher.getNumManifolds();
        for (int m = 0; m < manifolds; ++m) {
            const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
            for (int k = 0; k < manifold->getNumContacts(); ++k) {
                const btManifoldPoint& p = manifold->getContactPoint(k);
                // Bullet can keep contact points whose surfaces are a little apart; those with too
                // wide a gap are no touch.
                if (p.getDistance() >= kContactOffset) continue;
                const Collider* c0 = ColliderAt(manifold->getBody0(), p.m_index0);
                const Collider* c1 = ColliderAt(manifold->getBody1(), p.m_index1);
                if (!c0 || !c1) continue;
                // The lower id goes first whichever order Bullet used, so a pair looks the same in
                // every step. Ids 7 and 3 become a = 3 and b = 7, and the normal is turned round
                // to match.
                const bool swap = c1->id.value < c0->id.value;
                const Collider& a = swap ? *c1 : *c0;
                const Collider& b = swap ? *c0 : *c1;
                ContactTracker::Touch t;
                t.a = a.id;
                t.b = b.id;
                t.ownerA = a.owner;
                t.ownerB = b.owner;
                t.trigger = a.isTrigger || b.isTrigger;
                // Bullet's normal points from body 1 toward body 0.
                t.contact.point = ToGlm((p.m_positionWorldOnA + p.m_positionWorldOnB) * 0.5f);
                t.contact.normal = ToGlm(swap ? -p.m_normalWorldOnB : p.m_normalWorldOnB);
                t.contact.separation = p.getDistance();
                t.relativeVelocity = VelocityOf(a) - VelocityOf(b);
                tracker.Add(t);
            }
        }
    }

    // The order matters. Velocities are noted before springs and solver change them, touches are
    // read once Bullet has simulated, and EndStep may call back into StillTouching, so it needs
    // the bodies where the step left them. dt must be positive, as it is divided by.
    void Step(float dt) {
        tracker.BeginStep();
        for (Body* b : bodies) {
            const btRigidBody& r = *b->rigid;
            // A kinematic body is moved by its poses, so its velocity is taken from the way
            // covered since the last step: 0.1 m in 0.02 s is 5 m/s.
            b->stepVelocity = b->isKinematic
                                  ? ToGlm((r.getWorldTransform().getOrigin() -
                                           r.getInterpolationWorldTransform().getOrigin()) /
                                          dt)
                                  : ToGlm(r.getLinearVelocity());
        }
        ApplySprings(dt);
        // One step of exactly dt: no substeps, no interpolation.
        world.stepSimulation(dt, 0, dt);
        CollectTouches();
        tracker.EndStep(*this);
        // Bullet refreshes bounds only when it next detects collisions; queries need them now.
        for (Body* b : bodies) {
            world.updateSingleAabb(b->rigid.get());
            SyncAttached(*b);
        }
    }

    // --- Characters ---

    btVector3 RecoverFromPenetration(Collider& c, btVector3 center) {
        // Moves out of the deepest overlap and then looks again, because the push can end other
        // overlaps or cause new ones.
        for (int i = 0; i < kRecoverIterations; ++i) {
            // contactTest takes the position from the object, so the candidate has to be set on
            // it. The collider's pose stays as it is until Move finishes.
            c.object->setWorldTransform(Translation(center));
            PenetrationCallback overlap(c);
            world.contactTest(c.object.get(), overlap);
            if (overlap.depth <= kPenetrationTolerance) break;
            center += overlap.push * overlap.depth;
        }
        return center;
    }

    // Works on the capsule's centre and converts back to the pose's origin at the end. Each pass
    // sweeps the remaining motion, advances to just before the first hit, and takes from the rest
    // the part that heads into the surface.
    CharacterMoveResult Move(Collider& c, const btVector3& displacement) {
        CharacterMoveResult result;
        const btVector3 offset = c.pose.getBasis() * ToBt(c.shapeDesc.center);
        btVector3 center = RecoverFromPenetration(c, c.pose.getOrigin() + offset);
        btVector3 remaining = displacement;
        for (int i = 0; i < kMoveIterations && remaining.length2() > 1e-12f; ++i) {
            SweepCallback sweep(c);
            world.convexSweepTest(c.shape.get(), Translation(center),
                                  Translation(center + remaining), sweep);
            if (!sweep.hit) {
                center += remaining;
                break;
            }
            const float length = remaining.length();
            // Stops one contact offset short of the surface: 1 m of motion with a hit at fraction
            // 0.5 travels 0.49 m and leaves 0.51 m. A hit closer than the offset gives no travel
            // rather than a step back.
            const float travel =
                std::max(0.0f, sweep.m_closestHitFraction * length - kContactOffset);
            center += remaining * (travel / length);
            remaining *= 1.0f - travel / length;
            const btVector3& n = sweep.normal;
            btVector3 slide = n;
            // With a 45 degree limit slopeCos is about 0.707: the normal of a 30 degree ramp has y
            // 0.866 and counts as ground, that of a 60 degree ramp has 0.5 and counts as a side.
            if (n.y() >= c.slopeCos) {
                result.collidedBelow = true;
            } else if (n.y() <= -c.slopeCos) {
                result.collidedAbove = true;
            } else {
                result.collidedSides = true;
                // Walls and steep slopes are slid along sideways, never climbed.
                slide = btVector3(n.x(), 0.0f, n.z()).safeNormalize();
            }
            const float into = remaining.dot(slide);
            // Motion along or away from the surface is kept. Moving (1, -1, 0) against a wall
            // facing (-1, 0, 0) gives `into` -1 and leaves (0, -1, 0).
            if (into < 0.0f) remaining -= slide * into;
        }
        center = RecoverFromPenetration(c, center);
        c.pose.setOrigin(center - offset);
        // The recovery passes moved the object without refreshing its bounds; this brings object,
        // bounds and pose back together.
        PlaceObject(c);
        result.position = ToGlm(c.pose.getOrigin());
        return result;
    }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
// Has to stand where Impl is a complete type, because destroying impl_ deletes it.
PhysicsWorld::~PhysicsWorld() = default;

// --- Colliders ---

ColliderId PhysicsWorld::AddCollider(const ColliderDesc& desc) {
    Body* body = nullptr;
    if (desc.body) {
        body = impl_->FindBody(desc.body, "AddCollider");
        // An unknown body refuses the collider, whereas a bad shape, layer or pose is replaced
        // with a warning.
        if (!body) return {};
    }
    auto owned = std::make_unique<Collider>();
    Collider& c = *owned;
    c.id = ColliderId{++impl_->lastCollider};
    c.owner = desc.owner;
    c.layer = ValidLayer(desc.layer);
    c.isTrigger = desc.isTrigger;
    c.shapeDesc = ValidShape(desc.shape);
    c.shape = MakeShape(c.shapeDesc);
    // Filters for compound children see nothing but the shapes, so every new shape needs this
    // pointer.
    c.shape->setUserPointer(&c);
    c.pose = ValidPose(desc.pose, "AddCollider") ? ToBt(desc.pose) : btTransform::getIdentity();
    c.body = body;
    // The map takes ownership; `c` stays valid because the record itself does not move.
    impl_->colliders.emplace(c.id.value, std::move(owned));
    if (body) body->colliders.push_back(&c);
    // The flag that stops a trigger from pushing applies to a whole Bullet object, so a trigger
    // cannot be a child of its body's compound and gets its own object even when attached.
    if (body && !c.isTrigger) {
        impl_->RebuildBody(*body);
    } else {
        impl_->CreateObject(c);
    }
    return c.id;
}

// A character is a solid capsule collider without a body, marked as a character afterwards.
// AddCollider refuses only unknown bodies, so here it always returns an id that at() can find.
ColliderId PhysicsWorld::AddCharacter(const CharacterDesc& desc) {
    ColliderDesc collider;
    collider.shape.type = ColliderShape::Capsule;
    collider.shape.radius = desc.radius;
    collider.shape.height = desc.height;
    collider.shape.center = desc.center;
    collider.pose.position = desc.position;
    collider.layer = desc.layer;
    collider.owner = desc.owner;
    const ColliderId id = AddCollider(collider);
    Collider& c = *impl_->colliders.at(id.value);
    c.isCharacter = true;
    c.slopeCos = std::cos(glm::radians(std::clamp(desc.slopeLimit, 0.0f, 90.0f)));
    impl_->PlaceObject(c);
    return id;
}

void PhysicsWorld::RemoveCollider(ColliderId id) {
    Collider* c = impl_->FindCollider(id, "RemoveCollider");
    if (!c) return;
    // Every id in the list has a live record, because each removal cleans the other side here;
    // at() depends on that.
    for (ColliderId other : c->ignored) {
        auto& list = impl_->colliders.at(other.value)->ignored;
        list.erase(std::find(list.begin(), list.end(), id));
    }
    if (c->object) impl_->RemoveObject(*c);
    if (Body* body = c->body) {
        body->colliders.erase(std::find(body->colliders.begin(), body->colliders.end(), c));
        // The collider has left the body's list by now, so the rebuilt compound no longer refers
        // to its shape.
        if (!c->object) impl_->RebuildBody(*body);
    }
    // Last, because it destroys the shape and object that Bullet was using until the steps above.
    impl_->colliders.erase(id.value);
}

void PhysicsWorld::SetColliderPose(ColliderId id, const Pose& pose) {
    Collider* c = impl_->FindCollider(id, "SetColliderPose");
    if (!c || !ValidPose(pose, "SetColliderPose")) return;
    // Stored for disabled colliders as well, so enabling one later puts it at the latest pose.
    c->pose = ToBt(pose);
    if (c->object) {
        impl_->PlaceObject(*c);
        return;
    }
    Body& body = *c->body;
    auto child = std::find(body.children.begin(), body.children.end(), c);
    if (child == body.children.end()) return;  // disabled: placed when enabled again
    // Moves the one child in place, so the body stays in the world; its bounds then need
    // refreshing for queries made before the next step.
    body.compound.updateChildTransform(static_cast<int>(child - body.children.begin()),
                                       ShapeFrame(*c));
    impl_->world.updateSingleAabb(body.rigid.get());
}

void PhysicsWorld::SetColliderShape(ColliderId id, const ColliderShapeDesc& shape) {
    Collider* c = impl_->FindCollider(id, "SetColliderShape");
    if (!c) return;
    if (c->isCharacter && shape.type != ColliderShape::Capsule) {
        Log::Warning("Physics: a character stays a capsule");
        return;
    }
    // The old shape lives until Bullet no longer refers to it.
    std::unique_ptr<btConvexShape> old = std::move(c->shape);
    c->shapeDesc = ValidShape(shape);
    c->shape = MakeShape(c->shapeDesc);
    c->shape->setUserPointer(c);
    if (c->object) {
        // Taken out and put back so that Bullet drops the contacts it cached for the old shape.
        if (c->enabled) impl_->RemoveObject(*c);
        c->object->setCollisionShape(c->shape.get());
        impl_->PlaceObject(*c);
        if (c->enabled) impl_->InsertObject(*c);
    } else {
        // For a disabled collider the rebuild leaves the shape out, and enabling it later picks up
        // the new one.
        impl_->RebuildBody(*c->body);
    }
}

void PhysicsWorld::SetColliderEnabled(ColliderId id, bool enabled) {
    Collider* c = impl_->FindCollider(id, "SetColliderEnabled");
    if (!c || c->enabled == enabled) return;
    c->enabled = enabled;
    // RebuildBody reads the flag set just above, so the assignment has to come first.
    if (!c->object) {
        impl_->RebuildBody(*c->body);
    } else if (enabled) {
        impl_->PlaceObject(*c);
        impl_->InsertObject(*c);
    } else {
        impl_->RemoveObject(*c);
    }
}

void PhysicsWorld::IgnoreCollision(ColliderId a, ColliderId b, bool ignore) {
    Collider* ca = impl_->FindCollider(a, "IgnoreCollision");
    Collider* cb = impl_->FindCollider(b, "IgnoreCollision");
    // Asking for the state a pair already has changes nothing, which prevents duplicate entries
    // and guarantees that the erase calls below find theirs.
    if (!ca || !cb || ca == cb || IsIgnored(*ca, *cb) == ignore) return;
    if (ignore) {
        ca->ignored.push_back(b);
        cb->ignored.push_back(a);
    } else {
        ca->ignored.erase(std::find(ca->ignored.begin(), ca->ignored.end(), b));
        cb->ignored.erase(std::find(cb->ignored.begin(), cb->ignored.end(), a));
    }
    // A pair that is already cached would not be filtered again, so both sides re-enter the world.
    impl_->Reinsert(*ca);
    impl_->Reinsert(*cb);
}

// --- Bodies ---

BodyId PhysicsWorld::AddBody(const BodyDesc& desc) {
    auto owned = std::make_unique<Body>();
    Body& b = *owned;
    b.id = BodyId{++impl_->lastBody};
    b.mass = ValidMass(desc.mass);
    b.isKinematic = desc.isKinematic;
    b.useGravity = desc.useGravity;
    // With no motion state the pose lives in the rigid body's own transform, set next. Inertia is
    // left out here because RebuildBody works it out.
    b.rigid = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(b.mass, nullptr, &b.compound));
    b.rigid->setWorldTransform(ValidPose(desc.pose, "AddBody") ? ToBt(desc.pose)
                                                               : btTransform::getIdentity());
    // A kinematic body's velocity is the difference between these two transforms; unless they
    // start equal, the first step would report a jump.
    b.rigid->setInterpolationWorldTransform(b.rigid->getWorldTransform());
    b.rigid->setUserPointer(&b);
    b.rigid->setUserIndex(kBodyObject);
    impl_->bodiesById.emplace(b.id.value, std::move(owned));
    impl_->bodies.push_back(&b);
    impl_->RebuildBody(b);
    return b.id;
}

void PhysicsWorld::RemoveBody(BodyId id) {
    Body* b = impl_->FindBody(id, "RemoveBody");
    if (!b) return;
    auto& joints = impl_->joints;
    // Joints go before the body, since ApplySprings follows their body pointers unchecked.
    joints.erase(std::remove_if(joints.begin(), joints.end(),
                                [this, b](const SpringJoint& j) {
                                    const bool gone = j.body == b || j.connected == b;
                                    if (gone) impl_->jointsGoneWithBody.insert(j.id.value);
                                    return gone;
                                }),
                 joints.end());
    impl_->world.removeRigidBody(b->rigid.get());
    const btTransform bodyPose = b->rigid->getWorldTransform();
    // Colliders outlive their body and become static where they are now: one at (0, 1, 0) on an
    // unrotated body at (2, 0, 0) gets the world pose (2, 1, 0). Solid ones lose their place in
    // the compound and need objects of their own.
    for (Collider* c : b->colliders) {
        c->body = nullptr;
        c->pose = bodyPose * c->pose;
        if (c->object) {
            impl_->PlaceObject(*c);
        } else {
            impl_->CreateObject(*c);
        }
    }
    auto& list = impl_->bodies;
    list.erase(std::find(list.begin(), list.end(), b));
    // Destroys the Body and its compound, so nothing may refer to them by now.
    impl_->bodiesById.erase(id.value);
}

void PhysicsWorld::SetBodyPose(BodyId id, const Pose& pose) {
    Body* b = impl_->FindBody(id, "SetBodyPose");
    if (!b || !ValidPose(pose, "SetBodyPose")) return;
    b->rigid->setWorldTransform(ToBt(pose));
    // A kinematic body keeps its last step's pose there, so the step sees the motion.
    if (!b->isKinematic) b->rigid->setInterpolationWorldTransform(b->rigid->getWorldTransform());
    // Bounds and attached triggers are brought along at once, so a raycast made before the next
    // step finds them in the new place.
    impl_->world.updateSingleAabb(b->rigid.get());
    impl_->SyncAttached(*b);
}

// An unknown id gives the identity pose after a warning, so callers cannot tell it from a body at
// the origin.
Pose PhysicsWorld::GetBodyPose(BodyId id) const {
    const Body* b = impl_->FindBody(id, "GetBodyPose");
    return b ? ToPose(b->rigid->getWorldTransform()) : Pose{};
}

void PhysicsWorld::SetVelocity(BodyId id, const glm::vec3& velocity) {
    Body* b = impl_->FindBody(id, "SetVelocity");
    // Ignored for kinematic bodies, which are moved through SetBodyPose.
    if (b && !b->isKinematic) b->rigid->setLinearVelocity(ToBt(velocity));
}

glm::vec3 PhysicsWorld::GetVelocity(BodyId id) const {
    const Body* b = impl_->FindBody(id, "GetVelocity");
    return b ? ToGlm(b->rigid->getLinearVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::SetAngularVelocity(BodyId id, const glm::vec3& radiansPerSecond) {
    Body* b = impl_->FindBody(id, "SetAngularVelocity");
    if (b && !b->isKinematic) b->rigid->setAngularVelocity(ToBt(radiansPerSecond));
}

glm::vec3 PhysicsWorld::GetAngularVelocity(BodyId id) const {
    const Body* b = impl_->FindBody(id, "GetAngularVelocity");
    return b ? ToGlm(b->rigid->getAngularVelocity()) : glm::vec3(0.0f);
}

// The force adds up with others until the next step, which uses and then clears them, so a steady
// push needs a call per step. 10 N on 2 kg over a 0.02 s step adds 0.1 m/s.
void PhysicsWorld::AddForce(BodyId id, const glm::vec3& force) {
    Body* b = impl_->FindBody(id, "AddForce");
    if (b && !b->isKinematic) b->rigid->applyCentralForce(ToBt(force));
}

void PhysicsWorld::AddForceAtPosition(BodyId id, const glm::vec3& force, const glm::vec3& point) {
    Body* b = impl_->FindBody(id, "AddForceAtPosition");
    // The point is given in the world, while Bullet expects the arm from the centre of mass.
    if (b && !b->isKinematic)
        b->rigid->applyForce(ToBt(force), ToBt(point) - b->rigid->getCenterOfMassPosition());
}

void PhysicsWorld::SetKinematic(BodyId id, bool kinematic) {
    Body* b = impl_->FindBody(id, "SetKinematic");
    if (!b || b->isKinematic == kinematic) return;
    b->isKinematic = kinematic;
    // The body starts its new kind at rest, so an old velocity does not come back when it turns
    // dynamic.
    b->rigid->setLinearVelocity(btVector3(0, 0, 0));
    b->rigid->setAngularVelocity(btVector3(0, 0, 0));
    b->rigid->setInterpolationWorldTransform(b->rigid->getWorldTransform());
    // PairMayTouch treats kinematic and dynamic bodies differently, so the body must re-enter the
    // world to have its pairs filtered again.
    impl_->RebuildBody(*b);
}

void PhysicsWorld::SetMass(BodyId id, float mass) {
    Body* b = impl_->FindBody(id, "SetMass");
    if (!b) return;
    b->mass = ValidMass(mass);
    // Which pairs may touch does not depend on the mass, so the body can stay in the world.
    impl_->ApplyDynamics(*b);
}

float PhysicsWorld::GetMass(BodyId id) const {
    const Body* b = impl_->FindBody(id, "GetMass");
    return b ? b->mass : 0.0f;
}

void PhysicsWorld::SetUseGravity(BodyId id, bool useGravity) {
    Body* b = impl_->FindBody(id, "SetUseGravity");
    if (!b) return;
    b->useGravity = useGravity;
    impl_->ApplyDynamics(*b);
}

// --- Joints ---

JointId PhysicsWorld::AddSpringJoint(const SpringJointDesc& desc) {
    Body* body = impl_->FindBody(desc.body, "AddSpringJoint");
    Body* connected =
        desc.connectedBody ? impl_->FindBody(desc.connectedBody, "AddSpringJoint") : nullptr;
    // An unknown connected body refuses the joint; otherwise the null pointer would tie the body
    // to a point in the world.
    if (!body || (desc.connectedBody && !connected)) return {};
    if (body == connected) {
        Log::Warning("Physics: a spring joint needs two different bodies");
        return {};
    }
    SpringJoint& j = impl_->joints.emplace_back();
    j.id = JointId{++impl_->lastJoint};
    j.body = body;
    j.anchor = ToBt(desc.anchor);
    j.connected = connected;
    j.connectedAnchor = ToBt(desc.connectedAnchor);
    j.settings = ValidSpring(desc.settings);
    return j.id;
}

void PhysicsWorld::RemoveJoint(JointId id) {
    // The first call uses the entry up, so removing the same joint once more does warn.
    if (impl_->jointsGoneWithBody.erase(id.value) > 0) return;
    SpringJoint* j = impl_->FindJoint(id, "RemoveJoint");
    if (j) impl_->joints.erase(impl_->joints.begin() + (j - impl_->joints.data()));
}

void PhysicsWorld::SetSpring(JointId id, const SpringSettings& settings) {
    SpringJoint* j = impl_->FindJoint(id, "SetSpring");
    if (j) j->settings = ValidSpring(settings);
}

// --- Characters ---

CharacterMoveResult PhysicsWorld::Move(ColliderId id, const glm::vec3& displacement) {
    Collider* c = impl_->FindCollider(id, "Move");
    if (!c) return {};
    if (!c->isCharacter || !c->enabled) {
        Log::Warning("Physics: Move needs an enabled character, collider " +
                     std::to_string(id.value) + " is not one");
        // Gives the unchanged position with no contact flags, so a caller that writes the result
        // back stays where it was.
        return {ToGlm(c->pose.getOrigin())};
    }
    if (!Finite(displacement)) {
        Log::Warning("Physics: Move was given a displacement that is not finite");
        return {ToGlm(c->pose.getOrigin())};
    }
    return impl_->Move(*c, ToBt(displacement));
}

// --- Step and queries ---

void PhysicsWorld::Step(float dt) {
    // A refused step leaves the events of the last one in place, because the tracker is not
    // touched.
    if (!Positive(dt)) {
        Log::Warning("Physics: Step needs a positive time step");
        return;
    }
    impl_->Step(dt);
}

// The next step drops these events, so read them before calling Step again.
const std::vector<PhysicsEvent>& PhysicsWorld::Events() const {
    return impl_->tracker.Events();
}

std::span<const ContactPoint> PhysicsWorld::Contacts(const PhysicsEvent& event) const {
    return impl_->tracker.Contacts(event);
}

std::optional<RayHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, uint32_t layerMask,
                                            QueryTriggers triggers, BodyId ignore) const {
    const btVector3 dir = ToBt(direction);
    // The negated comparisons also refuse NaN, which an ordinary test for values up to zero would
    // let pass.
    if (!(dir.length2() > 0.0f) || !(maxDistance > 0.0f)) return std::nullopt;
    const float distance = std::min(maxDistance, kMaxRayDistance);
    const btVector3 from = ToBt(origin);
    // Normalised so that maxDistance is in metres whatever the length of `direction`.
    const btVector3 to = from + dir.normalized() * distance;
    RayCallback ray;
    ray.layerMask = layerMask;
    ray.hitTriggers = triggers == QueryTriggers::Hit;
    ray.ignore = ignore;
    impl_->world.rayTest(from, to, ray);
    if (!ray.hit) return std::nullopt;
    RayHit hit;
    hit.collider = ray.hit->id;
    hit.owner = ray.hit->owner;
    hit.point = ToGlm(from.lerp(to, ray.m_closestHitFraction));
    hit.normal = ToGlm(ray.normal.normalized());
    // The fraction counts along the ray after it was cut: a hit at 0.25 of a 20 m ray is 5 m away.
    hit.distance = ray.m_closestHitFraction * distance;
    return hit;
}

}  // namespace trackside::engine
