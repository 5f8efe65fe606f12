/*
 * Makes a load follow the crane's hook while held and settle on its destination when dropped.
 * Trigger contacts go to the base class's routing, and PickedUp and Dropped add their effects only
 * after the base versions have accepted. The flag isPicked links them to LateUpdate, which places
 * the load under the hook while it is set.
 */
#include "game/construction/MobileCranePickable.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "game/construction/HookPickup.h"
#include "tween/WorldTweens.h"

namespace trackside {

TRACKSIDE_TYPE(MobileCranePickable, Quil_Pickable) {
    t.Field("offsetPickup", &MobileCranePickable::offsetPickup)
        .Doc("offset from the hook in world axes while held, m");
    t.Field("offsetDrop", &MobileCranePickable::offsetDrop)
        .Doc("local position on the destination once dropped, m");
    t.Field("rotationPickup", &MobileCranePickable::rotationPickup)
        .Doc("local Euler angles once picked up, degrees");
    t.Field("rotationDrop", &MobileCranePickable::rotationDrop)
        .Doc("local Euler angles on the destination once dropped, degrees");
}

namespace {
constexpr float kSettleTime = 1.0f;
// Held, the load's trigger grows so that it meets its destination from under the hook.
const glm::vec3 kHeldTriggerSize{8.0f, 8.0f, 8.0f};
}  // namespace

void MobileCranePickable::OnTriggerEnter(engine::Collider& other) {
    RouteTriggerGuarded(other);
}

bool MobileCranePickable::PickedUp(engine::Collider& tool) {
    isPicked = Quil_Pickable::PickedUp(tool);
    if (!isPicked) return false;
    if (auto* marker = gameObject().GetComponent<engine::MeshRenderer>()) marker->SetEnabled(false);
    // Without its tag the hook no longer answers to "craneHook", so it does not count as a free
    // tool for another load.
    tool.gameObject().SetTag("Untagged");
    tween::LocalRotateTo(transform(), engine::EulerToQuat(rotationPickup), kSettleTime);
    if (auto* box = gameObject().GetComponent<engine::BoxCollider>()) box->size = kHeldTriggerSize;
    return true;
}

void MobileCranePickable::LateUpdate() {
    if (!isPicked) return;
    const HookPickup* hook = hookPickup.Get();
    if (!hook) return;
    // The offset is added in world axes, so the hook's rotation has no effect: a hook at (2, 5, 1)
    // with offset (0, -1.5, 0) holds the load at (2, 3.5, 1).
    const glm::vec3 hanging = hook->transform().position() + offsetPickup;
    if (transform().position() != hanging) transform().SetPosition(hanging);
}

bool MobileCranePickable::Dropped(engine::Collider& destination) {
    const bool dropped = Quil_Pickable::Dropped(destination);
    // Must be cleared before the tweens start, or LateUpdate would keep pulling the load back to
    // the hook.
    isPicked = false;
    if (!dropped) return false;
    engine::Transform& self = transform();
    // The parent is set first because the tweens work on local values: offsetDrop and rotationDrop
    // are relative to the destination. Both tweens take kSettleTime, so the move and the turn end
    // together.
    self.SetParent(&destination.transform(), true);
    tween::LocalRotateTo(self, engine::EulerToQuat(rotationDrop), kSettleTime);
    tween::LocalMoveTo(self, offsetDrop, kSettleTime);
    destination.gameObject().SetTag("Untagged");
    if (auto* marker = destination.gameObject().GetComponent<engine::MeshRenderer>())
        marker->SetEnabled(false);
    return true;
}

}  // namespace trackside
