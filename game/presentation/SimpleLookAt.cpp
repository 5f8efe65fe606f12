/*
 * Turns the object to its target in LateUpdate, after the target's own Update has moved it.
 */
#include "game/presentation/SimpleLookAt.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"

namespace trackside {

TRACKSIDE_TYPE(SimpleLookAt, engine::Behaviour) {
    t.Field("lookAtTarget", &SimpleLookAt::lookAtTarget)
        .Doc("the target faced every frame after all updates")
        .Required();
}

void SimpleLookAt::Start() {
    // Reported once here, because LateUpdate skips a missing target silently.
    if (!lookAtTarget) engine::Log::Info("SimpleLookAt: no target on " + gameObject().GetName());
}

void SimpleLookAt::LateUpdate() {
    if (auto* target = lookAtTarget.Get()) transform().LookAt(target->position());
}

}  // namespace trackside
