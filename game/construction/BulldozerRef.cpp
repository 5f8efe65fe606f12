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
    t.Field("carController", &B::carController);
    t.Field("bullDozerArm", &B::bullDozerArm);
    t.Field("bullDozerCup", &B::bullDozerCup);
    t.Field("segmentedPiece", &B::segmentedPiece);
    t.Field("thrownPart", &B::thrownPart);
    t.Field("bullDozerArmTorqueValue", &B::bullDozerArmTorqueValue);
    t.Field("bullDozerCupTorqueValue", &B::bullDozerCupTorqueValue);
    t.Field("armUpLimit", &B::armUpLimit);
    t.Field("armDownLimit", &B::armDownLimit);
    t.Field("cupUpLimit", &B::cupUpLimit);
    t.Field("cupDownLimit", &B::cupDownLimit);
    t.Field("rendererArrow", &B::rendererArrow);
    t.Field("hookPickup", &B::hookPickup);
    t.Method("ResetOrientation", &B::ResetOrientation);
}

namespace {
constexpr float kPartTime = 1.0f;
}  // namespace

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
    if (!arm || !cup) return;
    tween::Tweens()
        .Sequence()
        .Insert(0.0f, tween::LocalMoveTo(cup->transform(), cupPos, kPartTime))
        .Insert(0.0f, tween::LocalRotateTo(cup->transform(), cupRot, kPartTime))
        .Insert(kPartTime, tween::LocalMoveTo(arm->transform(), armPos, kPartTime))
        .Insert(kPartTime, tween::LocalRotateTo(arm->transform(), armRot, kPartTime));
}

}  // namespace trackside
