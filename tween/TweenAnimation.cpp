/*
 * Builds a transform tween from fields set on a component and controls it through one handle. The
 * first Play records the start value, and every later Play and Rewind works from that record
 * rather than from where the object happens to be. Restart is a Rewind followed by a Play.
 * TweenVisualManager calls these same methods on the TweenAnimation beside it when its object is
 * enabled or disabled.
 */
#include "tween/TweenAnimation.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "tween/WorldTweens.h"

// The names follow the order in which AnimationType declares its values, so a value added there
// needs its name at the same place here.
TRACKSIDE_ENUM(trackside::tween::AnimationType, "Move", "LocalMove", "Rotate", "LocalRotate",
               "Scale")
TRACKSIDE_ENUM(trackside::tween::Ease, "Linear", "InQuad", "OutQuad", "InOutQuad")
TRACKSIDE_ENUM(trackside::tween::LoopType, "Restart", "Yoyo")
TRACKSIDE_ENUM(trackside::tween::OnEnableBehaviour, "None", "Play", "Restart")
TRACKSIDE_ENUM(trackside::tween::OnDisableBehaviour, "None", "Rewind", "Kill")

namespace trackside::tween {

// The registered names are strings of their own, so renaming a member does not rename its field or
// method here.
TRACKSIDE_TYPE(TweenAnimation, engine::Behaviour) {
    t.Field("animationType", &TweenAnimation::animationType)
        .Doc("what moves: Move, LocalMove, Rotate, LocalRotate or Scale");
    t.Field("endValue", &TweenAnimation::endValue)
        .Doc("the position (m), Euler angles (degrees) or scale to reach");
    t.Field("isRelative", &TweenAnimation::isRelative).Doc("endValue is added to the start value");
    t.Field("isFrom", &TweenAnimation::isFrom).Doc("play from endValue back to the start value");
    t.Field("duration", &TweenAnimation::duration).Doc("seconds for one loop").Range(0, 600);
    t.Field("delay", &TweenAnimation::delay).Doc("seconds before it starts").Range(0, 600);
    t.Field("easeType", &TweenAnimation::easeType).Doc("Linear, InQuad, OutQuad or InOutQuad");
    // The range stops at -1 because SetLoops turns every negative count into -1.
    t.Field("loops", &TweenAnimation::loops)
        .Doc("times played (below 0: for ever)")
        .Range(-1, 10000);
    t.Field("loopType", &TweenAnimation::loopType).Doc("Restart or Yoyo (back and forth)");
    t.Field("autoPlay", &TweenAnimation::autoPlay).Doc("play when the object starts");
    t.Method("Play", &TweenAnimation::Play);
    t.Method("Restart", &TweenAnimation::Restart);
    t.Method("Rewind", &TweenAnimation::Rewind);
    t.Method("Kill", &TweenAnimation::Kill);
}

TRACKSIDE_TYPE(TweenVisualManager, engine::Behaviour) {
    t.Field("onEnableBehaviour", &TweenVisualManager::onEnableBehaviour)
        .Doc("the TweenAnimation here on enable: None, Play or Restart");
    t.Field("onDisableBehaviour", &TweenVisualManager::onDisableBehaviour)
        .Doc("the TweenAnimation here on disable: None, Rewind or Kill");
}

void TweenAnimation::Start() {
    // If something has already started the tween, for example TweenVisualManager on enable, Play
    // finds it active and leaves it alone.
    if (autoPlay) Play();
}

void TweenAnimation::OnDestroy() {
    // The tween belongs to the pool and not to this component, so it has to be stopped here.
    handle_.Kill();
}

void TweenAnimation::CaptureStart() {
    // Captured once, so relative motion does not drift: from x = 2 with an endValue of 3, each
    // play aims at 5, not at 8 the second time.
    if (captured_) return;
    captured_ = true;
    engine::Transform& t = transform();
    // Only the field for the present type is filled. ApplyStart and Play choose by type as well,
    // so animationType has to stay the same after the first capture.
    switch (animationType) {
        case AnimationType::Move:
            startVector_ = t.position();
            break;
        case AnimationType::LocalMove:
            startVector_ = t.localPosition();
            break;
        case AnimationType::Rotate:
            startRotation_ = t.rotation();
            break;
        case AnimationType::LocalRotate:
            startRotation_ = t.localRotation();
            break;
        case AnimationType::Scale:
            startVector_ = t.localScale();
            break;
    }
}

void TweenAnimation::ApplyStart() {
    // With nothing captured yet, a Rewind before the first Play leaves the transform as it is.
    if (!captured_) return;
    engine::Transform& t = transform();
    switch (animationType) {
        case AnimationType::Move:
            t.SetPosition(startVector_);
            break;
        case AnimationType::LocalMove:
            t.SetLocalPosition(startVector_);
            break;
        case AnimationType::Rotate:
            t.SetRotation(startRotation_);
            break;
        case AnimationType::LocalRotate:
            t.SetLocalRotation(startRotation_);
            break;
        case AnimationType::Scale:
            t.SetLocalScale(startVector_);
            break;
    }
}

void TweenAnimation::Play() {
    // A running tween goes on with its old settings; changed fields count from the next tween that
    // is created.
    if (handle_.IsActive()) return;
    // Must come before From below, which moves the object to its end value; captured later, that
    // value would be taken for the start.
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
            // Multiplying on the right turns the object about its own axes as they stand at the
            // start rotation, not about the axes of the parent or the world.
            handle_ = RotateTo(t,
                               isRelative ? startRotation_ * engine::EulerToQuat(endValue)
                                          : engine::EulerToQuat(endValue),
                               duration);
            break;
        case AnimationType::LocalRotate:
            handle_ = LocalRotateTo(t,
                                    isRelative ? startRotation_ * engine::EulerToQuat(endValue)
                                               : engine::EulerToQuat(endValue),
                                    duration);
            break;
        case AnimationType::Scale:
            handle_ = ScaleTo(t, isRelative ? startVector_ + endValue : endValue, duration);
            break;
    }
    // These options are refused once the tween has had an update, so they are set right where it
    // is created.
    handle_.SetEase(easeType).SetLoops(loops, loopType).SetDelay(delay);
    // The end value is applied at once, even when a delay is set.
    if (isFrom) handle_.From();
}

void TweenAnimation::Restart() {
    // Needed first: it stops the running tween, which would otherwise make Play return early, and
    // puts the start value back.
    Rewind();
    Play();
}

void TweenAnimation::Rewind() {
    handle_.Kill();
    // Comes after the kill, so the start value is the last one written.
    ApplyStart();
}

void TweenAnimation::Kill() {
    handle_.Kill();
}

void TweenVisualManager::OnEnable() {
    auto* animation = gameObject().GetComponent<TweenAnimation>();
    if (!animation) return;
    // Play leaves a running tween alone, while Restart always begins again from the captured
    // start. None does nothing.
    if (onEnableBehaviour == OnEnableBehaviour::Play)
        animation->Play();
    else if (onEnableBehaviour == OnEnableBehaviour::Restart)
        animation->Restart();
}

void TweenVisualManager::OnDisable() {
    auto* animation = gameObject().GetComponent<TweenAnimation>();
    if (!animation) return;
    // Rewind puts the captured start back, while Kill only ends the tween and writes no start
    // value.
    if (onDisableBehaviour == OnDisableBehaviour::Rewind)
        animation->Rewind();
    else if (onDisableBehaviour == OnDisableBehaviour::Kill)
        animation->Kill();
}

}  // namespace trackside::tween
