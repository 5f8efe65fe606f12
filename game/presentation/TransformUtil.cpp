/*
 * Copies the target's world position and rotation once per call, so the object does not follow if
 * the target moves later. A null target is logged and leaves the pose alone.
 */
#include "game/presentation/TransformUtil.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"

namespace trackside {

TRACKSIDE_TYPE(TransformUtil, engine::Behaviour) {
    t.Method("SetPositionAndRotation", &TransformUtil::SetPositionAndRotation);
}

void TransformUtil::SetPositionAndRotation(engine::Transform* targetPosition) {
    if (!targetPosition) {
        engine::Log::Info("TransformUtil: no transform to move " + gameObject().GetName() +
                          " onto");
        return;
    }
    transform().SetPositionAndRotation(targetPosition->position(), targetPosition->rotation());
}

}  // namespace trackside
