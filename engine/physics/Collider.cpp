/*
 * Registers the collider components with reflection and turns their fields, together with the
 * object's world scale, into the shape descriptions the physics takes. Enabling a collider
 * registers it with the world's PhysicsScene and disabling takes it out again. While it is
 * registered, the scene calls Shape() in every sync to notice a changed size or scale.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"

namespace trackside::engine {

TRACKSIDE_TYPE(Collider, Component) {
    t.Field("isTrigger", &Collider::isTrigger);
    t.Field("center", &Collider::center);
}
TRACKSIDE_TYPE(BoxCollider, Collider) {
    t.Field("size", &BoxCollider::size);
}
TRACKSIDE_TYPE(SphereCollider, Collider) {
    t.Field("radius", &SphereCollider::radius);
}
TRACKSIDE_TYPE(CapsuleCollider, Collider) {
    t.Field("radius", &CapsuleCollider::radius);
    t.Field("height", &CapsuleCollider::height);
}

void Collider::OnEnable() {
    world().Service<PhysicsScene>().Register(*this);
}
void Collider::OnDisable() {
    world().Service<PhysicsScene>().Unregister(*this);
}

// Walks up from the collider's own object, so the nearest Rigidbody wins, enabled or not;
// PhysicsScene::CarryingBody adds that test.
Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* rb = t->gameObject().GetComponent<Rigidbody>()) return rb;
    return nullptr;
}

namespace {
float MaxAbs(const glm::vec3& v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}
}  // namespace

ColliderShapeDesc BoxCollider::Shape() const {
    const glm::vec3 scale = glm::abs(transform().lossyScale());
    ColliderShapeDesc d;
    d.type = ColliderShape::Box;
    d.halfExtents = 0.5f * size * scale;
    d.center = center * scale;
    return d;
}

ColliderShapeDesc SphereCollider::Shape() const {
    const glm::vec3 scale = transform().lossyScale();
    ColliderShapeDesc d;
    d.type = ColliderShape::Sphere;
    // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 under (1, -3,
    // 2) gives 1.5.
    d.radius = radius * MaxAbs(scale);
    d.center = center * scale;
    return d;
}

ColliderShapeDesc CapsuleCollider::Shape() const {
    const glm::vec3 scale = transform().lossyScale();
    ColliderShapeDesc d;
    d.type = ColliderShape::Capsule;
    // Y stretches only the height.
    d.radius = radius * std::max(std::abs(scale.x), std::abs(scale.z));
    d.height = height * std::abs(scale.y);
    d.center = center * scale;
    return d;
}

}  // namespace trackside::engine
