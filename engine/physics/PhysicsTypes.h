#pragma once
// Plain data of the physics world: handles, descriptions of colliders, bodies, joints and
// characters, and what steps and queries report. Lengths in metres, masses in kilograms.
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace trackside::engine {

// A handle that stays unique for the life of its world (values are never reused); 0 is none.
template <class Tag>
struct PhysicsId {
    uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(PhysicsId, PhysicsId) = default;
};
using ColliderId = PhysicsId<struct ColliderTag>;
using BodyId = PhysicsId<struct BodyTag>;
using JointId = PhysicsId<struct JointTag>;

// Layers are 0..31; a mask has bit n set for layer n.
constexpr uint32_t kAllLayers = 0xffffffffu;

struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

enum class ColliderShape { Box, Sphere, Capsule };

struct ColliderShapeDesc {
    ColliderShape type = ColliderShape::Box;
    glm::vec3 halfExtents{0.5f};  // box
    float radius = 0.5f;          // sphere, capsule
    float height = 2.0f;     // capsule, tip to tip along local Y; below 2 x radius it is a sphere
    glm::vec3 center{0.0f};  // offset in the collider's own frame
    friend bool operator==(const ColliderShapeDesc&, const ColliderShapeDesc&) = default;
};

struct ColliderDesc {
    ColliderShapeDesc shape;
    // The frame of the collider's object: in the world for a static collider, in the body's
    // frame for one attached to a body (identity when it sits on the body's own object).
    Pose pose;
    BodyId body;  // none: a static collider, moved only by SetColliderPose
    bool isTrigger = false;
    int layer = 0;
    uint64_t owner = 0;  // the caller's tag, handed back in events and hits
};

struct BodyDesc {
    Pose pose;
    float mass = 1.0f;
    bool isKinematic = false;
    bool useGravity = true;
};

// A spring that acts only outside [minDistance, maxDistance]: with minDistance 0 it is a rope
// that pulls when longer than maxDistance and hangs slack when shorter.
struct SpringSettings {
    float spring = 10.0f;  // N/m
    float damper = 0.2f;   // N s/m
    float minDistance = 0.0f;
    float maxDistance = 0.0f;
};

struct SpringJointDesc {
    BodyId body;
    glm::vec3 anchor{0.0f};  // in the body's frame
    BodyId connectedBody;    // none: connectedAnchor is a point in the world
    glm::vec3 connectedAnchor{0.0f};
    SpringSettings settings;
};

// An upright capsule moved only by PhysicsWorld::Move.
struct CharacterDesc {
    glm::vec3 position{0.0f};
    float radius = 0.5f;
    float height = 2.0f;  // tip to tip
    glm::vec3 center{0.0f};
    float slopeLimit = 45.0f;  // degrees; steeper ground counts as a wall
    int layer = 0;
    uint64_t owner = 0;
};

struct CharacterMoveResult {
    glm::vec3 position{0.0f};
    bool collidedBelow = false;  // stands on walkable ground
    bool collidedSides = false;
    bool collidedAbove = false;
};

enum class QueryTriggers { Hit, Ignore };

struct RayHit {
    ColliderId collider;
    uint64_t owner = 0;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

struct ContactPoint {
    glm::vec3 point{0.0f};    // midway between the two surfaces
    glm::vec3 normal{0.0f};   // unit, pointing from b toward a
    float separation = 0.0f;  // negative when the two overlap
};

enum class PhysicsEventType { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };

// One record per collider pair; a has the lower id. The consumer tells both sides.
struct PhysicsEvent {
    PhysicsEventType type = PhysicsEventType::TriggerEnter;
    ColliderId a, b;
    uint64_t ownerA = 0, ownerB = 0;
    glm::vec3 relativeVelocity{0.0f};  // collision enter: velocity of a minus velocity of b
    uint32_t firstContact = 0, contactCount = 0;  // collision enter: see PhysicsWorld::Contacts
};

}  // namespace trackside::engine
