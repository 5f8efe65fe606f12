#include "game/construction/HookPickup.h"

#include "engine/Reflect.h"

namespace trackside {

TRACKSIDE_TYPE(HookPickup, engine::Behaviour) {
    t.Field("isPickingSomething", &HookPickup::isPickingSomething).Doc("the tool holds a load");
    t.Field("OnPickup", &HookPickup::OnPickup).Doc("run with the load when it is picked up");
    t.Field("OnDrop", &HookPickup::OnDrop).Doc("run with the load when it is dropped");
    t.Method("PickedUp", &HookPickup::PickedUp);
    t.Method("Dropped", &HookPickup::Dropped);
}

// Taken on creation rather than at the first frame, so that a drop in the very first frame
// still has the tag to restore.
void HookPickup::Awake() {
    originalTag = gameObject().tag();
}

void HookPickup::PickedUp(engine::GameObject* load) {
    if (isPickingSomething) return;
    isPickingSomething = true;
    OnPickup.Invoke(load);
}

void HookPickup::Dropped(engine::GameObject* load) {
    if (!isPickingSomething) return;
    isPickingSomething = false;
    OnDrop.Invoke(load);
    gameObject().SetTag(originalTag);
}

}  // namespace trackside
