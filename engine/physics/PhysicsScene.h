#pragma once
// The world's physics service: binds colliders, bodies, joints and characters of scene objects
// to the physics world, moves it every fixed step, writes dynamic bodies back to their
// transforms and sends trigger and collision messages to every enabled behaviour on the objects.
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"
#include "engine/physics/PhysicsWorld.h"

namespace trackside::engine {

class Collider;
class Component;
class Rigidbody;
class World;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

class PhysicsScene {
  public:
    explicit PhysicsScene(World& world);
    ~PhysicsScene();

    PhysicsWorld& physics() { return physics_; }

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    BodyId EnsureBody(Rigidbody& body);
    void Unregister(Rigidbody& body);
    // The tag physics events name a component by; retiring keeps it for one more step, so
    // the exit events of a removed collider still reach the other side.
    uint64_t OwnerTag(Component& component);
    void RetireOwner(uint64_t tag);

    // Pairs may be named before either collider is registered; they apply once both are.
    void IgnoreCollision(Collider& a, Collider& b, bool ignore);
    // Passes through the colliders `ignore` carries, if given.
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance, uint32_t layerMask, bool hitTriggers,
                                      const Rigidbody* ignore = nullptr) const;

  private:
    void FixedStep();
    void SyncToPhysics();
    void SyncFromPhysics();
    void Dispatch();
    Pose WorldPose(const Component& c) const;
    // The enabled body carrying the collider, if any, and the collider's frame in that body's.
    static Rigidbody* CarryingBody(const Collider& collider);
    static Pose PoseInBody(const Collider& collider, const Rigidbody& body);
    // Below this a carried collider's move within its body is rounding, not a move.
    static constexpr float kPoseTolerance = 1e-6f;

    World& world_;
    PhysicsWorld physics_;
    std::vector<Collider*> colliders_;
    std::vector<Collider*> reparented_;  // of one sync, kept for its storage
    std::vector<Rigidbody*> bodies_;
    std::unordered_map<uint64_t, Ptr<Component>> owners_;
    uint64_t nextTag_ = 1;
    std::vector<uint64_t> retiring_, retired_;
    struct IgnoredPair {
        Ptr<Collider> a, b;
        bool ignore;
    };
    std::vector<IgnoredPair> ignored_;
    int hook_ = 0;
};

// Shorthands over the current world's physics scene.
struct Physics {
    static std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance, uint32_t layerMask = kAllLayers,
                                             bool hitTriggers = true);
    static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
};

}  // namespace trackside::engine
