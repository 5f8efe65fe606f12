/*
 * Holds the bulldozer's parts, turn rates and limits for its controller, and remembers the pose in
 * which the arm and the bucket start. Awake records those poses, and ResetOrientation later tweens
 * the parts back to them. Awake must run before a reset, or the targets would still be the zero
 * position and identity rotation that the fields begin with.
 */
#include "game/construction/BulldozerRef.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Reflect.h"
#include "game/construction/HookPickup.h"
#include "game/construction/LineRendererArrow.h"
#include "tween/WorldTweens.h"
#include "vehicle/CarController.h"

namespace trackside {

TRACKSIDE_TYPE(BulldozerRef, engine::Behaviour) {
    using B = BulldozerRef;
    t.Field("carController", &B::carController)
        .Doc("drives the machine; takes driver input only while the machine is operated")
        .Required();
    t.Field("bullDozerArm", &B::bullDozerArm)
        .Doc("lifting arm, turns about its local x axis")
        .Required();
    t.Field("bullDozerCup", &B::bullDozerCup)
        .Doc("bucket, the tool (tag \"bullDozerCup\"), turns about its local x axis")
        .Required();
    t.Field("segmentedPiece", &B::segmentedPiece)
        .Doc("the bucket's fill, shown while a scoop is carried");
    t.Field("thrownPart", &B::thrownPart).Doc("particles played when a scoop is dumped");
    t.Field("bullDozerArmTorqueValue", &B::bullDozerArmTorqueValue)
        .Doc("arm turn rate, degrees/s at full stick")
        .Range(0, 360);
    t.Field("bullDozerCupTorqueValue", &B::bullDozerCupTorqueValue)
        .Doc("bucket turn rate, degrees/s at full stick")
        .Range(0, 360);
    // For a turn about x alone the quaternion's x is the sine of half the angle, so these limits
    // are not degrees. The default 0.1 is about 11.5 degrees, and the default armDownLimit of -0.6
    // is about -74 degrees.
    t.Field("armUpLimit", &B::armUpLimit)
        .Doc("upper bound of the arm's local rotation quaternion x (arm lowered), -1..1")
        .Range(-1, 1);
    t.Field("armDownLimit", &B::armDownLimit)
        .Doc("lower bound of the arm's local rotation quaternion x (arm raised), -1..1")
        .Range(-1, 1);
    // By the same measure the bucket's default limits of 0.3 and -0.3 allow about 35 degrees
    // either way.
    t.Field("cupUpLimit", &B::cupUpLimit)
        .Doc("upper bound of the bucket's local rotation quaternion x (bucket lowered), -1..1")
        .Range(-1, 1);
    t.Field("cupDownLimit", &B::cupDownLimit)
        .Doc("lower bound of the bucket's local rotation quaternion x (bucket raised), -1..1")
        .Range(-1, 1);
    t.Field("rendererArrow", &B::rendererArrow)
        .Doc("guide line from the bucket to the objective; empty: no guide line");
    t.Field("hookPickup", &B::hookPickup).Doc("the load socket on the bucket").Required();
    t.Method("ResetOrientation", &B::ResetOrientation);
}

namespace {
// Serves both as the length of each stage and as the start time of the second, so changing it
// keeps the arm waiting for the bucket.
constexpr float kPartTime = 1.0f;
}  // namespace

// The poses are taken relative to each part's parent, so they stay valid wherever the machine has
// driven since.
void BulldozerRef::Awake() {
    if (engine::GameObject* arm = bullDozerArm.Get()) {
        armPos = arm->transform().localPosition();
        armRot = arm->transform().localRotation();
    }
    if (engine::GameObject* cup = bullDozerCup.Get()) {
        cupPos = cup->transform().localPosition();
        cupRot = cup->transform().localRotation();
    }
}

void BulldozerRef::ResetOrientation() {
    engine::GameObject* arm = bullDozerArm.Get();
    engine::GameObject* cup = bullDozerCup.Get();
    // With either part missing, neither one moves.
    if (!arm || !cup) return;
    // A part's move and turn share a start time and so run together: the bucket from 0 to 1 s, the
    // arm from 1 to 2 s.
    tween::Tweens()
        .Sequence()
        .Insert(0.0f, tween::LocalMoveTo(cup->transform(), cupPos, kPartTime))
        .Insert(0.0f, tween::LocalRotateTo(cup->transform(), cupRot, kPartTime))
        .Insert(kPartTime, tween::LocalMoveTo(arm->transform(), armPos, kPartTime))
        .Insert(kPartTime, tween::LocalRotateTo(arm->transform(), armRot, kPartTime));
}

}  // namespace trackside
