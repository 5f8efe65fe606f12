#pragma once
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace trackside::engine {

// A body the physics simulates (dynamic) or that moves by its transform (kinematic).
class Rigidbody final : public Component {
    TRACKSIDE_REFLECTED(Rigidbody)
  public:
    void OnEnable() override;
    void OnDisable() override;

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& v);
    void AddForce(const glm::vec3& force);
    // At a world point: also turns the body.
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& point);
    void SetKinematic(bool kinematic);
    void SetMass(float mass);
    void SetUseGravity(bool use);
    BodyId Id() const { return id_; }

    float mass = 1.0f;
    bool isKinematic = false;
    bool useGravity = true;

  private:
    friend class PhysicsScene;
    BodyId id_;
    uint64_t syncedVersion_ = 0;
};

// Pulls this body toward an anchor on another body (or a point in the world) when farther
// than maxDistance.
class SpringJoint final : public Component {
    TRACKSIDE_REFLECTED(SpringJoint)
  public:
    void OnEnable() override;
    void OnDisable() override;
    // Applies changed spring figures.
    void Refresh();

    Ptr<Rigidbody> connectedBody;
    glm::vec3 anchor{0.0f};
    glm::vec3 connectedAnchor{0.0f};
    float spring = 10.0f;
    float damper = 0.2f;
    float minDistance = 0.0f;
    float maxDistance = 0.0f;

  private:
    JointId id_;
};

// A capsule moved by Move, sliding along what blocks it.
class CharacterController final : public Component {
    TRACKSIDE_REFLECTED(CharacterController)
  public:
    void OnEnable() override;
    void OnDisable() override;
    // Moves the object by the displacement; returns what it touched.
    CharacterMoveResult Move(const glm::vec3& motion);
    bool isGrounded() const { return grounded_; }

    float radius = 0.5f;
    float height = 2.0f;
    glm::vec3 center{0.0f};
    float slopeLimit = 45.0f;

  private:
    ColliderId id_;
    uint64_t tag_ = 0;
    bool grounded_ = false;
};

}  // namespace trackside::engine
