#pragma once
// The tween layer: values that change over time (numbers, vectors, rotations, colours, text,
// shakes), eased, looped and put in sequences, advanced by the frame loop in the normal or the
// late phase on game or real time. One manager per world.
//
// It knows nothing of scene objects: a tween reads and writes its value through a getter and a
// setter, and names its target by a key and a lifetime token (SetTarget) so that the engine can
// kill every tween of an object and a destroyed object's tweens die quietly. It never allocates
// in Update once its tweens exist, never reads the clock (the frame loop passes the deltas) and
// draws random numbers only from its own seeded generator.
#include <cstdint>
#include <functional>
#include <glm/fwd.hpp>
#include <memory>
#include <string>

#include "tween/SequenceHandle.h"
#include "tween/TweenHandle.h"
#include "tween/TweenOptions.h"

namespace trackside::tween {

class TweenPool;

class TweenManager {
  public:
    using FloatGetter = std::function<float()>;
    using FloatSetter = std::function<void(float)>;
    using Vec3Getter = std::function<glm::vec3()>;
    using Vec3Setter = std::function<void(const glm::vec3&)>;
    using Vec4Getter = std::function<glm::vec4()>;
    using Vec4Setter = std::function<void(const glm::vec4&)>;
    using QuatGetter = std::function<glm::quat()>;
    using QuatSetter = std::function<void(const glm::quat&)>;
    using TextSetter = std::function<void(const std::string&)>;

    explicit TweenManager(uint32_t seed = 1);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Tweens from the value the getter gives when the tween starts (after its delay) to end.
    // A missing getter or setter gives an empty handle and one error line.
    TweenHandle To(FloatGetter get, FloatSetter set, float end, float duration);
    TweenHandle To(Vec3Getter get, Vec3Setter set, const glm::vec3& end, float duration);
    // Colours are RGBA vectors.
    TweenHandle To(Vec4Getter get, Vec4Setter set, const glm::vec4& end, float duration);
    // Rotations turn the short way round.
    TweenHandle To(QuatGetter get, QuatSetter set, const glm::quat& end, float duration);
    // Reveals text from empty to whole over duration, character by character; with richText
    // the tags count for nothing and are never cut (see RichTextReveal). Linear unless eased.
    TweenHandle Typewriter(TextSetter set, std::string text, float duration, bool richText);
    // Shakes about the value at the start and ends on it again. Linear unless eased.
    TweenHandle Shake(Vec3Getter get, Vec3Setter set, float duration,
                      const ShakeSettings& settings);
    // An empty sequence; linear unless eased.
    SequenceHandle Sequence();

    // Advances the tweens of this phase by their delta (game or real); the frame loop calls it
    // once for the normal phase and once for the late phase.
    void Update(UpdateKind kind, float gameDelta, float realDelta);
    // Kills every tween and sequence on the target (a sequence is on every target of its
    // children). Returns how many.
    int KillAll(const void* target, bool complete = false);
    // Tweens and sequences still running or waiting, children not counted.
    int ActiveCount() const;

  private:
    template <class T>
    TweenHandle Adopt(std::unique_ptr<T> tween);

    std::shared_ptr<TweenPool> pool_;
};

}  // namespace trackside::tween
