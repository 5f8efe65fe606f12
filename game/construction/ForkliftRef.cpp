#include "game/construction/ForkliftRef.h"

#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "game/construction/HookPickup.h"
#include "game/construction/LineRendererArrow.h"
#include "tween/WorldTweens.h"
#include "vehicle/CarController.h"

namespace trackside {

TRACKSIDE_TYPE(ForkliftRef, engine::Behaviour) {
    using F = ForkliftRef;
    t.Field("forks", &F::forks);
    t.Field("operationSpeed", &F::operationSpeed);
    t.Field("forkUpperLimit", &F::forkUpperLimit);
    t.Field("forkLowerLimit", &F::forkLowerLimit);
    t.Field("rendererArrow", &F::rendererArrow);
    t.Field("carController", &F::carController);
    t.Field("hookPickup", &F::hookPickup);
    t.Method("ResetOrientation", &F::ResetOrientation);
}

namespace {
constexpr float kResetTime = 1.0f;
}  // namespace

void ForkliftRef::Awake() {
    if (engine::Transform* f = forks.Get()) {
        forksPos = f->localPosition();
        forksRot = f->localRotation();
    }
}

void ForkliftRef::ResetOrientation() {
    engine::Transform* f = forks.Get();
    if (!f) return;
    tween::Tweens()
        .Sequence()
        .Insert(0.0f, tween::LocalMoveTo(*f, forksPos, kResetTime))
        .Insert(0.0f, tween::LocalRotateTo(*f, forksRot, kResetTime));
}

}  // namespace trackside
