/*
 * Copies the source camera's clip planes and field of view to the overlay camera, and its rotation
 * to this object, on each LateUpdate.
 */
#include "game/train/CameraPropCopy.h"

#include "engine/Reflect.h"
#include "engine/Transform.h"

namespace trackside {

TRACKSIDE_TYPE(CameraPropCopy, engine::Behaviour) {
    t.Field("toCopy", &CameraPropCopy::toCopy)
        .Doc("the main camera whose lens and rotation are copied")
        .Required();
    t.Field("thisCam", &CameraPropCopy::thisCam)
        .Doc("the overlay camera that takes the lens (clip planes, field of view)");
}

void CameraPropCopy::LateUpdate() {
    engine::Camera* source = toCopy.Get();
    if (!source) return;
    if (engine::Camera* target = thisCam.Get()) {
        target->farClipPlane = source->farClipPlane;
        target->nearClipPlane = source->nearClipPlane;
        target->fieldOfView = source->fieldOfView;
    }
    // Runs even with no thisCam set; position is not copied, so this object keeps its own place.
    transform().SetRotation(source->transform().rotation());
}

}  // namespace trackside
