#pragma once
#include "engine/EnumNames.h"
// Keyframed animation: clips (assets) that move, turn, scale and switch the children of the
// object they play on, an animation player that plays clips by name, and an animator that
// holds named parameters for the visuals that read them.
#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/Component.h"

namespace trackside::engine {

enum class TrackProperty { Position, Rotation, Scale, Active };

struct Keyframe {
    TRACKSIDE_RECORD(Keyframe)
  public:
    float time = 0.0f;
    glm::vec3 value{0.0f};  // position, Euler angles or scale; x > 0.5 means active
};

struct AnimationTrack {
    TRACKSIDE_RECORD(AnimationTrack)
  public:
    std::string path;  // a child path from the animated object ("" is the object itself)
    TrackProperty property = TrackProperty::Position;
    std::vector<Keyframe> keys;  // in time order
};

class AnimationClip final : public Asset {
    TRACKSIDE_REFLECTED(AnimationClip)
  public:
    // Applies the clip at `time` to the object it plays on.
    void Sample(GameObject& root, float time) const;

    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
};

// Plays clips by name on its object; time runs with the game.
class Animation final : public Component {
    TRACKSIDE_REFLECTED(Animation)
  public:
    bool IsEnableable() const override { return true; }
    void Start() override;
    void Update() override;

    // Starts the named clip from its beginning; false when it has no clip of that name.
    bool Play(const std::string& name) { return Play(name, 0.0f); }
    // Starts the named clip `startTime` seconds in (a looping clip wraps round, another one
    // stops at its end), so that copies of one figure do not move in step.
    bool Play(const std::string& name, float startTime);
    // Seconds into the playing clip.
    float time() const { return time_; }
    void PlayDefault() { Play(clip ? clip->GetName() : std::string()); }
    void Stop();
    bool isPlaying() const { return playing_ != nullptr; }
    bool IsPlaying(std::string_view name) const;
    const AnimationClip* GetClip(std::string_view name) const;

    Ptr<AnimationClip> clip;  // the default clip
    std::vector<Ptr<AnimationClip>> clips;
    bool playAutomatically = false;

  private:
    const AnimationClip* playing_ = nullptr;
    float time_ = 0.0f;
};

// The pose an Animator's object takes while one of its integer parameters has a value: the
// clip sampled at its end (a gear stick standing in the gear's slot).
struct AnimatorPose {
    TRACKSIDE_RECORD(AnimatorPose)
  public:
    std::string parameter;
    int value = 0;
    Ptr<AnimationClip> clip;
};

// Named parameters (bool, int, float, trigger) that visuals read.
class Animator final : public Component {
    TRACKSIDE_REFLECTED(Animator)
  public:
    bool IsEnableable() const override { return true; }
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(std::string_view name) const;
    // Also takes the pose of `poses` that the new value names.
    void SetInteger(const std::string& name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(std::string_view name) const;
    void SetTrigger(const std::string& name) { bools_[name] = true; }

    std::vector<AnimatorPose> poses;

  private:
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace trackside::engine

TRACKSIDE_ENUM(trackside::engine::TrackProperty, "Position", "Rotation", "Scale", "Active")
