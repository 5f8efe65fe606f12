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
    t.Field("carController", &E::carController);
    t.Field("excavatorBody", &E::excavatorBody);
    t.Field("excavatorArm", &E::excavatorArm);
    t.Field("excavatorForeArm", &E::excavatorForeArm);
    t.Field("excavatorBucket", &E::excavatorBucket);
    t.Field("segmentedPiece", &E::segmentedPiece);
    t.Field("excavThrownPart", &E::excavThrownPart);
    t.Field("excavatorBodyTorqueValue", &E::excavatorBodyTorqueValue);
    t.Field("excavatorArmTorqueValue", &E::excavatorArmTorqueValue);
    t.Field("excavatorForeArmTorqueValue", &E::excavatorForeArmTorqueValue);
    t.Field("excavatorBucketTorqueValue", &E::excavatorBucketTorqueValue);
    t.Field("armUpLimit", &E::armUpLimit);
    t.Field("armDownLimit", &E::armDownLimit);
    t.Field("foreArmCloseLimit", &E::foreArmCloseLimit);
    t.Field("foreArmFarLimit", &E::foreArmFarLimit);
    t.Field("bucketUpLimit", &E::bucketUpLimit);
    t.Field("bucketDownLimit", &E::bucketDownLimit);
    t.Field("excavatorTrack", &E::excavatorTrack);
    t.Field("rendererArrow", &E::rendererArrow);
    t.Field("hookPickup", &E::hookPickup);
    t.Method("ResetOrientation", &E::ResetOrientation);
}

namespace {
constexpr float kPartTime = 1.0f;
}  // namespace

bool ExcavatorRef::IsComplete() const {
    return carController && excavatorBody && excavatorArm && excavatorForeArm && excavatorBucket;
}

void ExcavatorRef::Awake() {
    const engine::GameObject* parts[4] = {excavatorBody.Get(), excavatorArm.Get(),
                                          excavatorForeArm.Get(), excavatorBucket.Get()};
    for (int i = 0; i < 4; ++i)
        if (parts[i])
            poses_[i] = {parts[i]->transform().localPosition(),
                         parts[i]->transform().localRotation()};
}

void ExcavatorRef::ResetOrientation() {
    if (!IsComplete()) return;
    engine::GameObject* order[4] = {excavatorBucket.Get(), excavatorForeArm.Get(),
                                    excavatorArm.Get(), excavatorBody.Get()};
    const int pose[4] = {3, 2, 1, 0};
    tween::SequenceHandle sequence = tween::Tweens().Sequence();
    for (int i = 0; i < 4; ++i) {
        engine::Transform& part = order[i]->transform();
        const float at = kPartTime * static_cast<float>(i);
        sequence.Insert(at, tween::LocalMoveTo(part, poses_[pose[i]].position, kPartTime))
            .Insert(at, tween::LocalRotateTo(part, poses_[pose[i]].rotation, kPartTime));
    }
}

}  // namespace trackside
