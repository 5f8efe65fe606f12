#pragma once
// The physics world over Bullet: box, sphere and capsule colliders, triggers, rigid bodies,
// spring joints, character controllers and ray casts, with no knowledge of scene objects
// (components bind to it by ids and owner tags).
//
// Step runs one fixed step: kinematic bodies move to the poses set since the last step, bodies
// are simulated, then the colliders touching now are compared with those touching in the last
// step, and every pair that started or stopped touching gives one event. A pair starts touching
// when the narrow phase finds the two closer than 1 cm and stops once they are 1 cm apart or
// more, so resting contacts do not flicker. Triggers report every collider (static,
// kinematic, character or trigger) whose pose put it there; solid pairs report collisions when
// at least one side is a dynamic body. Every enter is followed by exactly one exit, also when a
// collider is removed, disabled or its pair ignored (the exit then comes with the next step).
// Same calls in the same order give the same results.
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace trackside::engine {

class PhysicsWorld {
  public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Colliders. Unknown ids (also removed ones) log a warning and change nothing.
    ColliderId AddCollider(const ColliderDesc& desc);
    void RemoveCollider(ColliderId collider);
    // The frame of the collider's object (see ColliderDesc::pose); teleports a character.
    void SetColliderPose(ColliderId collider, const Pose& pose);
    void SetColliderShape(ColliderId collider, const ColliderShapeDesc& shape);
    void SetColliderEnabled(ColliderId collider, bool enabled);
    // An ignored pair neither collides nor reports, nor blocks a character.
    void IgnoreCollision(ColliderId a, ColliderId b, bool ignore = true);

    // Rigid bodies. Mass sits at the body's origin; inertia comes from the bounding box of its
    // solid colliders. A body's colliders stay behind as static colliders when it is removed.
    BodyId AddBody(const BodyDesc& desc);
    void RemoveBody(BodyId body);
    // Dynamic bodies are teleported; kinematic ones move there, their velocity derived from
    // the motion at the next step.
    void SetBodyPose(BodyId body, const Pose& pose);
    Pose GetBodyPose(BodyId body) const;
    // Velocities and forces of kinematic bodies are ignored: they move by their poses.
    void SetVelocity(BodyId body, const glm::vec3& velocity);
    glm::vec3 GetVelocity(BodyId body) const;
    void SetAngularVelocity(BodyId body, const glm::vec3& radiansPerSecond);
    glm::vec3 GetAngularVelocity(BodyId body) const;
    // Act during the next step only. A force at a world point also turns the body about its
    // mass (the body's origin).
    void AddForce(BodyId body, const glm::vec3& force);
    void AddForceAtPosition(BodyId body, const glm::vec3& force, const glm::vec3& point);
    // Switching either way stops the body.
    void SetKinematic(BodyId body, bool kinematic);
    void SetMass(BodyId body, float mass);
    float GetMass(BodyId body) const;
    void SetUseGravity(BodyId body, bool useGravity);

    // Spring joints, solved implicitly each step so that stiff springs stay stable. Removing a
    // body removes its joints.
    JointId AddSpringJoint(const SpringJointDesc& desc);
    void RemoveJoint(JointId joint);
    void SetSpring(JointId joint, const SpringSettings& settings);

    // Characters: capsules that other bodies collide with and triggers report.
    ColliderId AddCharacter(const CharacterDesc& desc);
    // Moves by the displacement, sliding along what blocks the way; no gravity is added.
    CharacterMoveResult Move(ColliderId character, const glm::vec3& displacement);

    void Step(float dt);
    // The events of the last step, valid until the next.
    const std::vector<PhysicsEvent>& Events() const;
    std::span<const ContactPoint> Contacts(const PhysicsEvent& event) const;

    // The nearest hit along the ray on a layer in the mask, passing through the colliders of
    // `ignore` (a body looking past itself, such as a wheel looking for the ground).
    std::optional<RayHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                  float maxDistance, uint32_t layerMask = kAllLayers,
                                  QueryTriggers triggers = QueryTriggers::Hit,
                                  BodyId ignore = {}) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace trackside::engine
