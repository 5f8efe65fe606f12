/*
 * Copies the followed object's world position onto this one each frame. Update resolves the
 * reference every time and skips the move when it is empty, while the message about a missing
 * target comes only from Start.
 */
#include "game/presentation/fixedPosition.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"

namespace trackside {

TRACKSIDE_TYPE(fixedPosition, engine::Behaviour) {
    t.Field("toFollowObject", &fixedPosition::toFollowObject)
        .Doc("the object whose world position this one takes every frame")
        .Required();
}

void fixedPosition::Start() {
    if (!toFollowObject)
        engine::Log::Info("fixedPosition: nothing to follow on " + gameObject().GetName());
}

void fixedPosition::Update() {
    if (auto* followed = toFollowObject.Get())
        transform().SetPosition(followed->transform().position());
}

}  // namespace trackside
