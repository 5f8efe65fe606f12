/*
 * Samples keyframed clips onto an object and its children. Animation keeps one playing clip and
 * its time, which Play sets and Update advances, and both pass them to AnimationClip::Sample to
 * write the transforms. Animator has no clock: it stores named parameters, and setting an integer
 * may sample a matching pose clip at its end.
 */
#include "engine/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace trackside::engine {

TRACKSIDE_TYPE(Keyframe, void) {
    t.Field("time", &Keyframe::time);
    t.Field("value", &Keyframe::value);
}

TRACKSIDE_TYPE(AnimationTrack, void) {
    t.Field("path", &AnimationTrack::path);
    t.Field("property", &AnimationTrack::property);
    t.Field("keys", &AnimationTrack::keys);
}

TRACKSIDE_TYPE(AnimationClip, Asset) {
    t.Field("length", &AnimationClip::length);
    t.Field("loop", &AnimationClip::loop);
    t.Field("tracks", &AnimationClip::tracks);
}

TRACKSIDE_TYPE(Animation, Component) {
    t.Field("clip", &Animation::clip);
    t.Field("clips", &Animation::clips);
    t.Field("playAutomatically", &Animation::playAutomatically);
    // Play is overloaded and takes an argument, so its entry is filled in by hand. The bool result
    // is dropped here, so a call by name shows an unknown clip only in the log.
    MethodInfo play;
    play.name = "Play";
    play.arg = ArgKind::String;
    play.invoke = [](Object& self, const Value& v) {
        static_cast<Animation&>(self).Play(std::get<std::string>(v));
    };
    t.AddMethod(std::move(play));
    t.Method("PlayDefault", &Animation::PlayDefault);
    t.Method("Stop", &Animation::Stop);
}

TRACKSIDE_TYPE(AnimatorPose, void) {
    t.Field("parameter", &AnimatorPose::parameter).Doc("the integer parameter it answers to");
    t.Field("value", &AnimatorPose::value).Doc("the parameter's value that takes this pose");
    t.Field("clip", &AnimatorPose::clip).Doc("the pose: this clip sampled at its end");
}

TRACKSIDE_TYPE(Animator, Component) {
    t.Field("poses", &Animator::poses).Doc("poses taken by values of integer parameters");
}

// Matching poses are applied in list order, so a later one wins where two write the same property.
// A value without a pose leaves the object as it stands.
void Animator::SetInteger(const std::string& name, int value) {
    ints_[name] = value;
    for (const AnimatorPose& pose : poses)
        if (pose.parameter == name && pose.value == value && pose.clip)
            pose.clip->Sample(gameObject(), pose.clip->length);
}

namespace {

// Needs at least one key, which Sample checks. Each component runs straight from key to key, so an
// angle keyed 350 then 10 turns back through 180 and not across 0.
glm::vec3 ValueAt(const std::vector<Keyframe>& keys, float time) {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The checks above leave a time strictly between the first and last key, so with sorted keys
    // `next` is neither begin nor end and `next - 1` is valid.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    auto prev = next - 1;
    const float span = next->time - prev->time;
    const float f = span > 0.0f ? (time - prev->time) / span : 1.0f;
    return prev->value + (next->value - prev->value) * f;
}

}  // namespace

void AnimationClip::Sample(GameObject& root, float time) const {
    for (const AnimationTrack& track : tracks) {
        if (track.keys.empty()) continue;
        Transform* target =
            track.path.empty() ? &root.transform() : root.transform().Find(track.path);
        // A path that finds no child skips this track; the others still apply.
        if (!target) continue;
        const glm::vec3 v = ValueAt(track.keys, time);
        switch (track.property) {
            case TrackProperty::Position:
                target->SetLocalPosition(v);
                break;
            case TrackProperty::Rotation:
                target->SetLocalEulerAngles(v);
                break;
            case TrackProperty::Scale:
                target->SetLocalScale(v);
                break;
            case TrackProperty::Active:
                // The value is interpolated before this test: with 0 at 1 s and 1 at 2 s, the
                // object switches on just after 1.5 s.
                target->gameObject().SetActive(v.x > 0.5f);
                break;
        }
    }
}

void Animation::Start() {
    if (playAutomatically && clip) Play(clip->GetName());
}

// The default clip is tried first, so it hides a clip of the same name in the list.
const AnimationClip* Animation::GetClip(std::string_view name) const {
    if (clip && clip->GetName() == name) return clip.Get();
    for (const auto& c : clips)
        if (c && c->GetName() == name) return c.Get();
    return nullptr;
}

bool Animation::Play(const std::string& name, float startTime) {
    const AnimationClip* c = GetClip(name);
    // An unknown name leaves the clip that is already playing untouched.
    if (!c) {
        Log::Info("Animation on " + GetName() + " has no clip \"" + name + "\"");
        return false;
    }
    playing_ = c;
    time_ = std::max(startTime, 0.0f);
    // For a 2 s clip a start of 5 becomes 1 when it loops and 2 when it doesn't. A length of 0
    // skips fmod, which would give NaN.
    if (c->loop && c->length > 0.0f) time_ = std::fmod(time_, c->length);
    time_ = std::min(time_, c->length);
    c->Sample(gameObject(), time_);
    return true;
}

// The object keeps the pose last sampled.
void Animation::Stop() {
    playing_ = nullptr;
}

bool Animation::IsPlaying(std::string_view name) const {
    return playing_ && playing_->GetName() == name;
}

void Animation::Update() {
    if (!playing_) return;
    time_ += world().time().deltaTime;
    if (time_ >= playing_->length) {
        if (playing_->loop && playing_->length > 0.0f) {
            // Keeps the overshoot so the loop doesn't drift: 2.05 s in a 2 s clip goes on from
            // 0.05.
            time_ = std::fmod(time_, playing_->length);
        } else {
            // Sampled at the exact length, since the step may have passed it, and before playing_
            // is cleared.
            playing_->Sample(gameObject(), playing_->length);
            playing_ = nullptr;
            return;
        }
    }
    playing_->Sample(gameObject(), time_);
}

// Triggers share this map, and reading one doesn't reset it. An unset name reads as false and is
// not added.
bool Animator::GetBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

int Animator::GetInteger(std::string_view name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

float Animator::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

}  // namespace trackside::engine
