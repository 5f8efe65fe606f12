#include "tween/TweenAnimation.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "tween/WorldTweens.h"

TRACKSIDE_ENUM(trackside::tween::AnimationType, "Move", "LocalMove", "Rotate", "LocalRotate", "Scale")
TRACKSIDE_ENUM(trackside::tween::Ease, "Linear", "InQuad", "OutQuad", "InOutQuad")
TRACKSIDE_ENUM(trackside::tween::LoopType, "Restart", "Yoyo")
TRACKSIDE_ENUM(trackside::tween::OnEnableBehaviour, "None", "Play", "Restart")
TRACKSIDE_ENUM(trackside::tween::OnDisableBehaviour, "None", "Rewind", "Kill")

namespace trackside::tween {

TRACKSIDE_TYPE(TweenAnimation, engine::Behaviour) {
    t.Field("animationType", &TweenAnimation::animationType);
    t.Field("endValue", &TweenAnimation::endValue);
    t.Field("isRelative", &TweenAnimation::isRelative);
    t.Field("isFrom", &TweenAnimation::isFrom);
    t.Field("duration", &TweenAnimation::duration);
    t.Field("delay", &TweenAnimation::delay);
    t.Field("easeType", &TweenAnimation::easeType);
    t.Field("loops", &TweenAnimation::loops);
    t.Field("loopType", &TweenAnimation::loopType);
    t.Field("autoPlay", &TweenAnimation::autoPlay);
    t.Method("Play", &TweenAnimation::Play);
    t.Method("Restart", &TweenAnimation::Restart);
    t.Method("Rewind", &TweenAnimation::Rewind);
    t.Method("Kill", &TweenAnimation::Kill);
}

TRACKSIDE_TYPE(TweenVisualManager, engine::Behaviour) {
    t.Field("onEnableBehaviour", &TweenVisualManager::onEnableBehaviour);
    t.Field("onDisableBehaviour", &TweenVisualManager::onDisableBehaviour);
}

void TweenAnimation::Start() {
    if (autoPlay) Play();
}

void TweenAnimation::OnDestroy() { handle_.Kill(); }

void TweenAnimation::CaptureStart() {
    if (captured_) return;
    captured_ = true;
    engine::Transform& t = transform();
    switch (animationType) {
        case AnimationType::Move: startVector_ = t.position(); break;
        case AnimationType::LocalMove: startVector_ = t.localPosition(); break;
        case AnimationType::Rotate: startRotation_ = t.rotation(); break;
        case AnimationType::LocalRotate: startRotation_ = t.localRotation(); break;
        case AnimationType::Scale: startVector_ = t.localScale(); break;
    }
}

void TweenAnimation::ApplyStart() {
    if (!captured_) return;
    engine::Transform& t = transform();
    switch (animationType) {
        case AnimationType::Move: t.SetPosition(startVector_); break;
        case AnimationType::LocalMove: t.SetLocalPosition(startVector_); break;
        case AnimationType::Rotate: t.SetRotation(startRotation_); break;
        case AnimationType::LocalRotate: t.SetLocalRotation(startRotation_); break;
        case AnimationType::Scale: t.SetLocalScale(startVector_); break;
    }
}

void TweenAnimation::Play() {
    if (handle_.IsActive()) return;
    CaptureStart();
    engine::Transform& t = transform();
    switch (animationType) {
        case AnimationType::Move:
            handle_ = MoveTo(t, isRelative ? startVector_ + endValue : endValue, duration);
            break;
        case AnimationType::LocalMove:
            handle_ = LocalMoveTo(t, isRelative ? startVector_ + endValue : endValue, duration);
            break;
        case AnimationType::Rotate:
            handle_ = RotateTo(t, isRelative ? startRotation_ * engine::EulerToQuat(endValue) : engine::EulerToQuat(endValue),
                               duration);
            break;
        case AnimationType::LocalRotate:
            handle_ = LocalRotateTo(
                t, isRelative ? startRotation_ * engine::EulerToQuat(endValue) : engine::EulerToQuat(endValue), duration);
            break;
        case AnimationType::Scale:
            handle_ = ScaleTo(t, isRelative ? startVector_ + endValue : endValue, duration);
            break;
    }
    handle_.SetEase(easeType).SetLoops(loops, loopType).SetDelay(delay);
    if (isFrom) handle_.From();
}

void TweenAnimation::Restart() {
    Rewind();
    Play();
}

void TweenAnimation::Rewind() {
    handle_.Kill();
    ApplyStart();
}

void TweenAnimation::Kill() { handle_.Kill(); }

void TweenVisualManager::OnEnable() {
    auto* animation = gameObject().GetComponent<TweenAnimation>();
    if (!animation) return;
    if (onEnableBehaviour == OnEnableBehaviour::Play) animation->Play();
    else if (onEnableBehaviour == OnEnableBehaviour::Restart) animation->Restart();
}

void TweenVisualManager::OnDisable() {
    auto* animation = gameObject().GetComponent<TweenAnimation>();
    if (!animation) return;
    if (onDisableBehaviour == OnDisableBehaviour::Rewind) animation->Rewind();
    else if (onDisableBehaviour == OnDisableBehaviour::Kill) animation->Kill();
}

}  // namespace trackside::tween
