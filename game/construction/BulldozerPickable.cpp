/*
 * Lets a bucket carry a load by changing its parent, first to the tool and then to the
 * destination, and by swapping which of two meshes is visible. Each step asks the base class
 * first, and a refusal leaves the parent and the meshes as they were.
 */
#include "game/construction/BulldozerPickable.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"

namespace trackside {

TRACKSIDE_TYPE(BulldozerPickable, Quil_Pickable) {
    t.Field("pickupMesh", &BulldozerPickable::pickupMesh)
        .Doc("shown while the load is carried, hidden while it lies");
    t.Field("dropMesh", &BulldozerPickable::dropMesh)
        .Doc("shown while the load lies, hidden while it is carried");
}

void BulldozerPickable::OnTriggerEnter(engine::Collider& other) {
    RouteTrigger(other);
}

bool BulldozerPickable::PickedUp(engine::Collider& tool) {
    if (!Quil_Pickable::PickedUp(tool)) return false;
    transform().SetParent(&tool.transform(), true);
    ShowCarried(true);
    return true;
}

bool BulldozerPickable::Dropped(engine::Collider& destination) {
    if (!Quil_Pickable::Dropped(destination)) return false;
    transform().SetParent(&destination.transform(), true);
    ShowCarried(false);
    return true;
}

// Carried hides dropMesh and shows pickupMesh, and lying does the reverse. Either mesh may be
// unset; the other is still switched.
void BulldozerPickable::ShowCarried(bool carried) {
    if (engine::GameObject* lying = dropMesh.Get()) lying->SetActive(!carried);
    if (engine::GameObject* held = pickupMesh.Get()) held->SetActive(carried);
}

}  // namespace trackside
