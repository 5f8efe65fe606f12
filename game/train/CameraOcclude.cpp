/*
 * Trigger events are passed on to the OccludeWhenPointed on the other collider's object: entering
 * makes it transparent, leaving restores it. No list of occluders is kept here, so each restore
 * depends on its exit event.
 */
#include "game/train/CameraOcclude.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/physics/Collider.h"
#include "game/train/OccludeWhenPointed.h"

namespace trackside {

TRACKSIDE_TYPE(CameraOcclude, engine::Behaviour) {
    t.Field("_Camera", &CameraOcclude::_Camera)
        .Doc(
            "the camera that carries this trigger; our car camera does no occlusion of its own, "
            "so the trigger stays on with or without it");
}

void CameraOcclude::OnTriggerEnter(engine::Collider& other) {
    // Objects without the component are ignored.
    if (auto* occluder = other.gameObject().GetComponent<OccludeWhenPointed>())
        occluder->MakeTransparent();
}

void CameraOcclude::OnTriggerExit(engine::Collider& other) {
    if (auto* occluder = other.gameObject().GetComponent<OccludeWhenPointed>()) occluder->Restore();
}

}  // namespace trackside
