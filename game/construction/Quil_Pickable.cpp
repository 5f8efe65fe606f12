/*
 * Takes a load from free to held to delivered as trigger contacts arrive. A routing sorts the
 * contact by tag, claw before destination; PickedUp or Dropped then checks the two state flags and
 * runs the callbacks before it tells the tool's socket. The claw contact stores that socket in
 * hookPickup, where the later drop finds it.
 */
#include "game/construction/Quil_Pickable.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/physics/Collider.h"
#include "game/construction/HookPickup.h"
#include "game/construction/Quil_DropPoint.h"

namespace trackside {

TRACKSIDE_TYPE(Quil_Pickable, engine::Behaviour) {
    t.Field("onPickup", &Quil_Pickable::onPickup).Doc("run when this load is picked up");
    t.Field("onDrop", &Quil_Pickable::onDrop).Doc("run when this load is dropped");
    t.Field("tagOfClaw", &Quil_Pickable::tagOfClaw)
        .Doc("tag of the tool collider that may pick this load up");
    t.Field("tagOfDestination", &Quil_Pickable::tagOfDestination)
        .Doc("tag of the collider where this load may be dropped");
    t.Field("hasPickedObject", &Quil_Pickable::hasPickedObject).Doc("the load is held by a tool");
    t.Field("completedOperation", &Quil_Pickable::completedOperation)
        .Doc("the load is delivered; it can never be picked up again");
    t.Field("hookPickup", &Quil_Pickable::hookPickup)
        .Doc("socket of the tool that holds this load; set when a tool touches it");
}

bool Quil_Pickable::PickedUp(engine::Collider& tool) {
    if (hasPickedObject || completedOperation) return false;
    // Set before the callbacks, so one that leads back here gets false instead of a second
    // pick-up.
    hasPickedObject = true;
    onPickup.Invoke();
    transform().SetParent(&tool.transform(), true);
    if (HookPickup* socket = hookPickup.Get()) socket->PickedUp(&gameObject());
    return true;
}

bool Quil_Pickable::Dropped(engine::Collider& destination) {
    if (!hasPickedObject) return false;
    // A destination without a drop point still takes the load; just the OnDrop call is left out.
    if (Quil_DropPoint* dropPoint = destination.gameObject().GetComponent<Quil_DropPoint>())
        dropPoint->OnDrop(&gameObject());
    // These callbacks run while the load still counts as held and its socket has not yet been
    // told.
    onDrop.Invoke();
    if (HookPickup* socket = hookPickup.Get()) socket->Dropped(&gameObject());
    hasPickedObject = false;
    completedOperation = true;
    return true;
}

void Quil_Pickable::RouteTrigger(engine::Collider& other) {
    if (!tagOfClaw.empty() && other.CompareTag(tagOfClaw)) {
        hookPickup = other.gameObject().GetComponent<HookPickup>();
        PickedUp(other);
    } else if (!tagOfDestination.empty() && other.CompareTag(tagOfDestination)) {
        Dropped(other);
    }
}

void Quil_Pickable::RouteTriggerGuarded(engine::Collider& other) {
    if (!tagOfClaw.empty() && other.CompareTag(tagOfClaw) && !hasPickedObject) {
        hookPickup = other.gameObject().GetComponent<HookPickup>();
        // hookPickup may now name a tool that carries another load. If this free load then touches
        // its destination, the test of hasPickedObject in Dropped turns the contact away.
        if (hookPickup && hookPickup->isPickingSomething) return;
        PickedUp(other);
    } else if (!tagOfDestination.empty() && other.CompareTag(tagOfDestination) && hookPickup &&
               hookPickup->isPickingSomething) {
        Dropped(other);
    }
}

}  // namespace trackside
