/*
 * Holds the references, speed and limits of one forklift and remembers where its forks began.
 * Awake records the local pose that ResetOrientation later eases back to, so forks have to be
 * assigned before Awake.
 */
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
    t.Field("forks", &F::forks)
        .Doc("fork carriage, the tool (tag \"forkLiftForks\"), slides along its local y axis")
        .Required();
    // At the default 1 m/s, full stick covers the 0.38 m between the default limits, -0.13 and
    // 0.25, in about 0.4 s.
    t.Field("operationSpeed", &F::operationSpeed).Doc("fork speed, m/s at full stick").Range(0, 20);
    t.Field("forkUpperLimit", &F::forkUpperLimit)
        .Doc("highest local y of the forks, m")
        .Range(-10, 10);
    t.Field("forkLowerLimit", &F::forkLowerLimit)
        .Doc("lowest local y of the forks, m")
        .Range(-10, 10);
    t.Field("rendererArrow", &F::rendererArrow)
        .Doc("guide line from the forks to the objective; empty: no guide line");
    t.Field("carController", &F::carController)
        .Doc("drives the machine; takes driver input only while the machine is operated")
        .Required();
    t.Field("hookPickup", &F::hookPickup).Doc("the load socket on the forks").Required();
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
    // Without forks there is nothing to move, and no sequence is created.
    if (!f) return;
    // Both tweens are inserted at 0, so move and turn run together and the reset takes one second,
    // not two.
    tween::Tweens()
        .Sequence()
        .Insert(0.0f, tween::LocalMoveTo(*f, forksPos, kResetTime))
        .Insert(0.0f, tween::LocalRotateTo(*f, forksRot, kResetTime));
}

}  // namespace trackside
