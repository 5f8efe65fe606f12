#pragma once
// The world's tween manager, advanced in the frame's tween phases, and shortcuts that tween
// the transforms, lights and texts of scene objects. A tween made by a shortcut is targeted on
// its object, so it dies quietly with it and KillAll(object) stops it.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "tween/TweenManager.h"

namespace trackside::engine {
class GameObject;
class Light;
class Object;
class Rigidbody;
class Text;
class Transform;
class World;
}  // namespace trackside::engine

namespace trackside::tween {

class WorldTweens {
  public:
    explicit WorldTweens(engine::World& world);
    ~WorldTweens();
    TweenManager& manager() { return manager_; }

  private:
    engine::World& world_;
    TweenManager manager_;
    int normalHook_ = 0, lateHook_ = 0;
};

// The current world's manager.
TweenManager& Tweens();

// Names a tween's target by an engine object (its lifetime ends the tween quietly).
TweenHandle& Target(TweenHandle& handle, const engine::Object& target);
int KillAll(const engine::Object& target, bool complete = false);

TweenHandle MoveTo(engine::Transform& t, const glm::vec3& position, float duration);
TweenHandle LocalMoveTo(engine::Transform& t, const glm::vec3& localPosition, float duration);
TweenHandle RotateTo(engine::Transform& t, const glm::quat& rotation, float duration);
TweenHandle LocalRotateTo(engine::Transform& t, const glm::quat& localRotation, float duration);
TweenHandle ScaleTo(engine::Transform& t, const glm::vec3& scale, float duration);
TweenHandle ShakeScale(engine::Transform& t, float duration, const ShakeSettings& settings);
// A light's brightness (lamp glows follow it).
TweenHandle IntensityTo(engine::Light& light, float intensity, float duration);
// A body's velocity, eased to `velocity`.
TweenHandle VelocityTo(engine::Rigidbody& body, const glm::vec3& velocity, float duration);
// Types `text` into the label character by character (tags of rich text are never cut).
TweenHandle TypeText(engine::Text& label, std::string text, float duration);

}  // namespace trackside::tween
