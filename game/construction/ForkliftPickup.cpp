/*
 * Moves a load between the forks and its destination by changing its parent and easing it to a
 * configured local pose. PickedUp and Dropped both let Quil_Pickable decide first and change
 * nothing themselves when it refuses. Each then removes the tag of the object that took the load.
 */
#include "game/construction/ForkliftPickup.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "tween/WorldTweens.h"

namespace trackside {

TRACKSIDE_TYPE(ForkliftPickup, Quil_Pickable) {
    t.Field("offsetPickup", &ForkliftPickup::offsetPickup)
        .Doc("local position on the forks once picked up, m");
    t.Field("offsetDrop", &ForkliftPickup::offsetDrop)
        .Doc("local position on the destination once dropped, m");
    t.Field("rotationPickup", &ForkliftPickup::rotationPickup)
        .Doc("local Euler angles on the forks once picked up, degrees");
    t.Field("rotationDrop", &ForkliftPickup::rotationDrop)
        .Doc("local Euler angles on the destination once dropped, degrees");
}

namespace {
constexpr float kSettleTime = 1.0f;
}  // namespace

void ForkliftPickup::OnTriggerEnter(engine::Collider& other) {
    RouteTriggerGuarded(other);
}

bool ForkliftPickup::PickedUp(engine::Collider& tool) {
    if (!Quil_Pickable::PickedUp(tool)) return false;
    // The forks lose their tag while loaded; HookPickup::Dropped is what puts the original back.
    tool.gameObject().SetTag("Untagged");
    engine::Transform& self = transform();
    // Parented before the tweens are created, so the offset and angles are targets in the forks'
    // space.
    self.SetParent(&tool.transform(), true);
    tween::LocalRotateTo(self, engine::EulerToQuat(rotationPickup), kSettleTime);
    tween::LocalMoveTo(self, offsetPickup, kSettleTime);
    return true;
}

// The destination becomes the parent after the tweens start, so they run in its space.
bool ForkliftPickup::Dropped(engine::Collider& destination) {
    if (!Quil_Pickable::Dropped(destination)) return false;
    engine::Transform& self = transform();
    tween::LocalRotateTo(self, engine::EulerToQuat(rotationDrop), kSettleTime);
    tween::LocalMoveTo(self, offsetDrop, kSettleTime);
    self.SetParent(&destination.transform(), true);
    // Nothing in this class gives the destination its tag back, so it stays untagged after the
    // first accepted drop. A destination without a mesh renderer simply has no marker to hide.
    destination.gameObject().SetTag("Untagged");
    if (auto* marker = destination.gameObject().GetComponent<engine::MeshRenderer>())
        marker->SetEnabled(false);
    return true;
}

}  // namespace trackside
