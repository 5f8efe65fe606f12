#pragma once
// Colliders on scene objects. They register with the world's physics scene while enabled on an
// active object; a Rigidbody on the same object or a parent carries them, else they are static
// and follow their transform.
#include <glm/vec3.hpp>
#include <span>

#include "engine/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace trackside::engine {

class Rigidbody;

class Collider : public Component {
    TRACKSIDE_REFLECTED(Collider)
  public:
    bool IsEnableable() const override { return true; }
    void OnEnable() override;
    void OnDisable() override;

    // The rigidbody carrying this collider (on this object or a parent), if any.
    Rigidbody* attachedRigidbody() const;
    ColliderId Id() const { return id_; }

    bool isTrigger = false;
    glm::vec3 center{0.0f};

    // The shape in the object's frame, scaled by the object's world scale.
    virtual ColliderShapeDesc Shape() const = 0;

  private:
    friend class PhysicsScene;
    ColliderId id_;
    uint64_t tag_ = 0;
    uint64_t syncedVersion_ = 0;
    BodyId body_;              // the body carrying it as registered (none when static)
    Pose bodyPose_;            // its frame in that body's, as the physics has it
    ColliderShapeDesc shape_;  // its shape as the physics has it
};

class BoxCollider final : public Collider {
    TRACKSIDE_REFLECTED(BoxCollider)
  public:
    ColliderShapeDesc Shape() const override;
    glm::vec3 size{1.0f};
};

class SphereCollider final : public Collider {
    TRACKSIDE_REFLECTED(SphereCollider)
  public:
    ColliderShapeDesc Shape() const override;
    float radius = 0.5f;
};

// Upright along the object's Y axis.
class CapsuleCollider final : public Collider {
    TRACKSIDE_REFLECTED(CapsuleCollider)
  public:
    ColliderShapeDesc Shape() const override;
    float radius = 0.5f;
    float height = 2.0f;
};

// What a behaviour learns of a collision.
struct Collision {
    Collider* collider = nullptr;  // the other collider
    GameObject* gameObject = nullptr;
    glm::vec3 relativeVelocity{0.0f};
    std::span<const ContactPoint> contacts;
};

}  // namespace trackside::engine
