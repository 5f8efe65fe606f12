/*
 * Makes scenery see-through while it overlaps the trigger: entering calls MakeTransparent on the
 * object's OccludeWhenPointed, and leaving calls Restore.
 */
#include "game/train/CameraOcclude.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/physics/Collider.h"
#include "game/train/OccludeWhenPointed.h"

namespace trackside {

TRACKSIDE_TYPE(CameraOcclude, engine::Behaviour) {
    t.Field("_Camera", &CameraOcclude::_Camera)
        .Doc("the car camera that carries this trigger; found in the scene when empty");
}

void CameraOcclude::OnTriggerEnter(engine::Collider& other) {
    // Colliders whose object has no OccludeWhenPointed pass through without effect, here and on
    // exit.
    if (auto* occluder = other.gameObject().GetComponent<OccludeWhenPointed>())
        occluder->MakeTransparent();
}

void CameraOcclude::OnTriggerExit(engine::Collider& other) {
    if (auto* occluder = other.gameObject().GetComponent<OccludeWhenPointed>()) occluder->Restore();
}

}  // namespace trackside
