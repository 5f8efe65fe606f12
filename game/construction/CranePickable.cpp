/*
 * Moves a crane load from the hook to its destination by changing its parent and tweening its
 * local pose. The base class decides whether a pickup or a drop counts, and only then do parents
 * and tags change. Retagging the hook on pickup and the destination on drop means that a check for
 * their former tags no longer matches them.
 */
#include "game/construction/CranePickable.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "tween/WorldTweens.h"

namespace trackside {

TRACKSIDE_TYPE(CranePickable, Quil_Pickable) {
    t.Field("OffsetPlacement", &CranePickable::OffsetPlacement)
        .Doc("local position on the destination once dropped, m");
    t.Field("RotationPlacement", &CranePickable::RotationPlacement)
        .Doc("local Euler angles on the destination once dropped, degrees");
}

namespace {
constexpr float kSettleTime = 1.0f;
}  // namespace

void CranePickable::OnTriggerEnter(engine::Collider& other) {
    RouteTrigger(other);
}

bool CranePickable::PickedUp(engine::Collider& tool) {
    if (!Quil_Pickable::PickedUp(tool)) return false;
    tool.gameObject().SetTag("Untagged");
    // The load's own mesh is its "pick me" marker; the model underneath stays.
    if (auto* marker = gameObject().GetComponent<engine::MeshRenderer>()) marker->SetEnabled(false);
    engine::Transform& self = transform();
    self.SetParent(&tool.transform(), true);
    // glm::quat takes w first, so this is the identity rotation: the load turns until its axes
    // match the hook's.
    tween::LocalRotateTo(self, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), kSettleTime);
    tween::LocalMoveTo(self, glm::vec3(0.0f), kSettleTime);
    self.SetLocalPosition(glm::vec3(0.0f));
    return true;
}

bool CranePickable::Dropped(engine::Collider& destination) {
    if (!Quil_Pickable::Dropped(destination)) return false;
    engine::Transform& self = transform();
    self.SetParent(&destination.transform(), true);
    // Both targets are local to the destination, so the new parent has to be set before these
    // tweens start. The angles are given in degrees and converted because the tween takes a
    // quaternion.
    tween::LocalRotateTo(self, engine::EulerToQuat(RotationPlacement), kSettleTime);
    tween::LocalMoveTo(self, OffsetPlacement, kSettleTime);
    destination.gameObject().SetTag("Untagged");
    return true;
}

}  // namespace trackside
