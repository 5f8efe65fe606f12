#pragma once
// A tween set up in scene data on its own object: decorative motion (a bobbing sign, a
// pulsing button) or a preset presentation that code plays, restarts and rewinds.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "tween/TweenHandle.h"

namespace trackside::tween {

enum class AnimationType { Move, LocalMove, Rotate, LocalRotate, Scale };

class TweenAnimation final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(TweenAnimation)
  public:
    void Start() override;
    void OnDestroy() override;

    // Starts the tween unless it is running.
    void Play();
    // Back to the start value, then plays.
    void Restart();
    // Back to the start value, stopped.
    void Rewind();
    void Kill();
    bool IsPlaying() const { return handle_.IsActive(); }

    AnimationType animationType = AnimationType::LocalMove;
    glm::vec3 endValue{0.0f};  // a position, Euler angles or a scale
    bool isRelative = false;
    bool isFrom = false;
    float duration = 1.0f;
    float delay = 0.0f;
    Ease easeType = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool autoPlay = true;

  private:
    void CaptureStart();
    void ApplyStart();
    TweenHandle handle_;
    bool captured_ = false;
    glm::vec3 startVector_{0.0f};
    glm::quat startRotation_{1, 0, 0, 0};
};

// What a TweenAnimation on the same object does when the object is enabled or disabled.
enum class OnEnableBehaviour { None, Play, Restart };
enum class OnDisableBehaviour { None, Rewind, Kill };

class TweenVisualManager final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(TweenVisualManager)
  public:
    void OnEnable() override;
    void OnDisable() override;

    OnEnableBehaviour onEnableBehaviour = OnEnableBehaviour::None;
    OnDisableBehaviour onDisableBehaviour = OnDisableBehaviour::None;
};

}  // namespace trackside::tween
