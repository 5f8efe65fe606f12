/*
 * Ties a tween manager to a world and builds ready-made tweens for its scene objects. Two frame
 * hooks drive the manager, one for each update phase. Each shortcut makes a getter and setter, or
 * for text a setter alone, that hold a plain reference to the component, then names the owning
 * game object as target. That target is what keeps the pool from calling them once the object is
 * destroyed, so a new shortcut must set it too.
 */
#include "tween/WorldTweens.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/graphics/Light.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"

namespace trackside::tween {

WorldTweens::WorldTweens(engine::World& world)
    : world_(world), manager_(world.settings().GetInt("tween.seed", 1)) {
    normalHook_ = world_.AddPhaseHook(engine::FramePhase::Tweens, [this] {
        const auto& t = world_.time();
        // Both deltas go in and the pool picks one for each tween. With a time scale of 0 and a
        // frame of 0.02 s it gets 0 and 0.02: game-time tweens stand still while real-time ones
        // move on.
        manager_.Update(UpdateKind::Normal, t.deltaTime, t.unscaledDeltaTime);
    });
    lateHook_ = world_.AddPhaseHook(engine::FramePhase::LateTweens, [this] {
        const auto& t = world_.time();
        manager_.Update(UpdateKind::Late, t.deltaTime, t.unscaledDeltaTime);
    });
}

WorldTweens::~WorldTweens() = default;

TweenManager& Tweens() {
    // Looked up on each call, so a shortcut puts its tween in whichever world is current at that
    // moment.
    return engine::World::Current().Service<WorldTweens>().manager();
}

TweenHandle& Target(TweenHandle& handle, const engine::Object& target) {
    // The key is the address taken as an engine::Object pointer, just as KillAll below takes it,
    // so the two match whatever derived type the caller holds.
    return handle.SetTarget(&target, target.Life());
}

int KillAll(const engine::Object& target, bool complete) {
    return Tweens().KillAll(&target, complete);
}

namespace {

// Shortcuts on a transform target its object, the key game code kills by.
TweenHandle OnObject(TweenHandle h, engine::Transform& t) {
    // The key is the game object, not the transform, so a KillAll on the transform itself does not
    // find these tweens.
    Target(h, t.gameObject());
    return h;
}

}  // namespace

TweenHandle MoveTo(engine::Transform& t, const glm::vec3& position, float duration) {
    return OnObject(Tweens().To([&t] { return t.position(); },
                                [&t](const glm::vec3& v) { t.SetPosition(v); }, position, duration),
                    t);
}

TweenHandle LocalMoveTo(engine::Transform& t, const glm::vec3& localPosition, float duration) {
    // Start and end are local positions, so the path rides along with a moving parent, whereas
    // MoveTo holds to world positions.
    return OnObject(
        Tweens().To([&t] { return t.localPosition(); },
                    [&t](const glm::vec3& v) { t.SetLocalPosition(v); }, localPosition, duration),
        t);
}

TweenHandle RotateTo(engine::Transform& t, const glm::quat& rotation, float duration) {
    return OnObject(Tweens().To([&t] { return t.rotation(); },
                                [&t](const glm::quat& q) { t.SetRotation(q); }, rotation, duration),
                    t);
}

TweenHandle LocalRotateTo(engine::Transform& t, const glm::quat& localRotation, float duration) {
    return OnObject(
        Tweens().To([&t] { return t.localRotation(); },
                    [&t](const glm::quat& q) { t.SetLocalRotation(q); }, localRotation, duration),
        t);
}

TweenHandle ScaleTo(engine::Transform& t, const glm::vec3& scale, float duration) {
    return OnObject(Tweens().To([&t] { return t.localScale(); },
                                [&t](const glm::vec3& v) { t.SetLocalScale(v); }, scale, duration),
                    t);
}

TweenHandle ShakeScale(engine::Transform& t, float duration, const ShakeSettings& settings) {
    // The scale at the start is the centre of the shake. A second shake begun while one is running
    // would take a displaced scale as its centre, so complete the first one before.
    return OnObject(
        Tweens().Shake([&t] { return t.localScale(); },
                       [&t](const glm::vec3& v) { t.SetLocalScale(v); }, duration, settings),
        t);
}

TweenHandle IntensityTo(engine::Light& light, float intensity, float duration) {
    TweenHandle h = Tweens().To([&light] { return light.intensity; },
                                [&light](float v) { light.intensity = v; }, intensity, duration);
    // Target returns a reference to the local h, which is copied into the result before h goes out
    // of scope.
    return Target(h, light.gameObject());
}

TweenHandle VelocityTo(engine::Rigidbody& body, const glm::vec3& velocity, float duration) {
    // Each step writes a blend between a fixed start and end, so changes made to the velocity by
    // others between steps are overwritten.
    TweenHandle h =
        Tweens().To([&body] { return body.velocity(); },
                    [&body](const glm::vec3& v) { body.SetVelocity(v); }, velocity, duration);
    return Target(h, body.gameObject());
}

TweenHandle TypeText(engine::Text& label, std::string text, float duration) {
    // The label's richText flag is read once, here; switching it later does not change how this
    // tween counts tags.
    TweenHandle h = Tweens().Typewriter([&label](const std::string& shown) { label.text = shown; },
                                        std::move(text), duration, label.richText);
    return Target(h, label.gameObject());
}

}  // namespace trackside::tween
