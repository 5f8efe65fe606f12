/*
 * Holds the scene references and tuning of one excavator and can put its four moving parts back
 * where they began. Awake copies each part's local position and rotation into poses_, and
 * ResetOrientation tweens the parts to those copies one after another, so the parts have to be
 * assigned before Awake runs. The turn rates and limits are stored and exposed here, but no method
 * of this class applies them.
 */
#include "game/construction/ExcavatorRef.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Reflect.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/construction/HookPickup.h"
#include "game/construction/LineRendererArrow.h"
#include "tween/WorldTweens.h"
#include "vehicle/CarController.h"

namespace trackside {

TRACKSIDE_TYPE(ExcavatorRef, engine::Behaviour) {
    using E = ExcavatorRef;
    t.Field("carController", &E::carController)
        .Doc("drives the machine; takes driver input only while the machine is operated")
        .Required();
    t.Field("excavatorBody", &E::excavatorBody)
        .Doc("slewing body, turns about its local y axis")
        .Required();
    t.Field("excavatorArm", &E::excavatorArm).Doc("boom, turns about its local x axis").Required();
    t.Field("excavatorForeArm", &E::excavatorForeArm)
        .Doc("stick (forearm), turns about its local x axis")
        .Required();
    t.Field("excavatorBucket", &E::excavatorBucket)
        .Doc("bucket, the tool (tag \"excavatorBucket\"), turns about its local x axis")
        .Required();
    t.Field("segmentedPiece", &E::segmentedPiece)
        .Doc("the bucket's fill, shown while a scoop is carried");
    t.Field("excavThrownPart", &E::excavThrownPart).Doc("particles played when a scoop is dumped");
    t.Field("excavatorBodyTorqueValue", &E::excavatorBodyTorqueValue)
        .Doc("slewing rate, degrees/s at full stick")
        .Range(0, 360);
    t.Field("excavatorArmTorqueValue", &E::excavatorArmTorqueValue)
        .Doc("boom turn rate, degrees/s at full stick")
        .Range(0, 360);
    t.Field("excavatorForeArmTorqueValue", &E::excavatorForeArmTorqueValue)
        .Doc("forearm turn rate, degrees/s at full stick")
        .Range(0, 360);
    t.Field("excavatorBucketTorqueValue", &E::excavatorBucketTorqueValue)
        .Doc("bucket turn rate, degrees/s at full stick")
        .Range(0, 360);
    // For a rotation purely about x, a quaternion's x is the sine of half the angle. The default
    // 0.125 is therefore about 14.4 degrees, and the default lower bound of -0.235 about -27.2
    // degrees.
    t.Field("armUpLimit", &E::armUpLimit)
        .Doc("upper bound of the boom's local rotation quaternion x (not an angle), -1..1")
        .Range(-1, 1);
    t.Field("armDownLimit", &E::armDownLimit)
        .Doc("lower bound of the boom's local rotation quaternion x, -1..1")
        .Range(-1, 1);
    t.Field("foreArmCloseLimit", &E::foreArmCloseLimit)
        .Doc("upper bound of the forearm's local rotation quaternion x, -1..1")
        .Range(-1, 1);
    t.Field("foreArmFarLimit", &E::foreArmFarLimit)
        .Doc("lower bound of the forearm's local rotation quaternion x, -1..1")
        .Range(-1, 1);
    t.Field("bucketUpLimit", &E::bucketUpLimit)
        .Doc("upper bound of the bucket's local rotation quaternion x, -1..1")
        .Range(-1, 1);
    t.Field("bucketDownLimit", &E::bucketDownLimit)
        .Doc("lower bound of the bucket's local rotation quaternion x, -1..1")
        .Range(-1, 1);
    t.Field("excavatorTrack", &E::excavatorTrack)
        .Doc("track belts, scrolled by texture offset while the machine drives above 2 km/h");
    t.Field("rendererArrow", &E::rendererArrow)
        .Doc("guide line from the bucket to the objective; empty: no guide line");
    t.Field("hookPickup", &E::hookPickup).Doc("the load socket on the bucket").Required();
    t.Method("ResetOrientation", &E::ResetOrientation);
}

namespace {
constexpr float kPartTime = 1.0f;
}  // namespace

// Covers the car and the four moving parts. The socket, fill, particles, tracks and guide line are
// not tested, so a true result says nothing about those pointers.
bool ExcavatorRef::IsComplete() const {
    return carController && excavatorBody && excavatorArm && excavatorForeArm && excavatorBucket;
}

void ExcavatorRef::Awake() {
    // The slot order (body 0, arm 1, forearm 2, bucket 3) is what the pose table in
    // ResetOrientation relies on; change both together.
    const engine::GameObject* parts[4] = {excavatorBody.Get(), excavatorArm.Get(),
                                          excavatorForeArm.Get(), excavatorBucket.Get()};
    // A part missing here keeps the default pose, zero position and identity rotation.
    for (int i = 0; i < 4; ++i)
        if (parts[i])
            poses_[i] = {parts[i]->transform().localPosition(),
                         parts[i]->transform().localRotation()};
}

void ExcavatorRef::ResetOrientation() {
    if (!IsComplete()) return;
    engine::GameObject* order[4] = {excavatorBucket.Get(), excavatorForeArm.Get(),
                                    excavatorArm.Get(), excavatorBody.Get()};
    // Maps the reset order back to the slots filled in Awake: step 0 moves the bucket, whose pose
    // is in slot 3, and step 3 the body, from slot 0.
    const int pose[4] = {3, 2, 1, 0};
    tween::SequenceHandle sequence = tween::Tweens().Sequence();
    for (int i = 0; i < 4; ++i) {
        engine::Transform& part = order[i]->transform();
        // Each part starts as the one before it ends: bucket at 0 s, forearm at 1 s, arm at 2 s,
        // body at 3 s, so the whole reset takes 4 s.
        const float at = kPartTime * static_cast<float>(i);
        sequence.Insert(at, tween::LocalMoveTo(part, poses_[pose[i]].position, kPartTime))
            .Insert(at, tween::LocalRotateTo(part, poses_[pose[i]].rotation, kPartTime));
    }
}

}  // namespace trackside
