/*
 * Plays a timeline by resolving its tracks' binding names once, in Play, into arrays that share
 * the track's index, and saving the active states and camera priorities it is about to change.
 * Update then moves time_ forward and Evaluate applies the tracks at that time. The end of the
 * timeline, Stop, OnDisable and a Play during playback lead to Finish, which hands the saved
 * states back.
 */
#include "cutscene/CutscenePlayer.h"

#include <algorithm>
#include <cstddef>

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "vcam/VirtualCamera.h"

namespace trackside::cutscene {

TRACKSIDE_TYPE(CutsceneBinding, void) {
    t.Field("name", &CutsceneBinding::name).Doc("the name the timeline's tracks use");
    t.Field("target", &CutsceneBinding::target).Doc("the scene object it stands for");
}

TRACKSIDE_TYPE(CutscenePlayer, engine::Behaviour) {
    t.Field("timeline", &CutscenePlayer::timeline).Doc("the cutscene to play").Required();
    t.Field("bindings", &CutscenePlayer::bindings).Doc("the objects the tracks name");
    t.Field("playOnAwake", &CutscenePlayer::playOnAwake).Doc("play before the first frame");
    t.Method("Play", &CutscenePlayer::Play);
    t.Method("Stop", &CutscenePlayer::Stop);
}

namespace {

glm::vec3 KeyValue(const std::vector<engine::Keyframe>& keys, double time, TimelineEase ease) {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), static_cast<float>(time),
                                 [](float t, const engine::Keyframe& k) { return t < k.time; });
    auto prev = next - 1;
    const float span = next->time - prev->time;
    float f = span > 0.0f ? static_cast<float>(time - prev->time) / span : 1.0f;
    if (ease == TimelineEase::Smooth) f = f * f * (3.0f - 2.0f * f);
    return prev->value + (next->value - prev->value) * f;
}

// The end is excluded, so windows 0 to 2 and 2 to 5 never overlap, and one that ends at the
// duration is already closed in the last Evaluate.
bool Within(double time, float start, float end) {
    return time >= start && time < end;
}

}  // namespace

void CutscenePlayer::Start() {
    if (playOnAwake) Play();
}

// The first binding of that name wins. A binding whose target is null returns null without a
// warning; the log is for names that are not listed.
engine::GameObject* CutscenePlayer::Bound(const std::string& name) const {
    for (const CutsceneBinding& b : bindings)
        if (b.name == name) return b.target.Get();
    engine::Log::Warning("CutscenePlayer on " + GetName() + ": the timeline's track \"" + name +
                         "\" has no bound object; it plays without it");
    return nullptr;
}

double CutscenePlayer::duration() const {
    const Timeline* t = timeline.Get();
    return t ? static_cast<double>(t->duration) : 0.0;
}

void CutscenePlayer::Play() {
    const Timeline* t = timeline.Get();
    if (!t) {
        engine::Log::Warning("CutscenePlayer on " + GetName() + " has no timeline; nothing plays");
        return;
    }
    // Give back the old states before saving new ones, or the states the running cutscene had set
    // would be saved as the originals.
    if (playing_) Finish();
    moved_.clear();
    for (const TransformTrack& track : t->transformTracks) moved_.push_back(Bound(track.binding));
    switched_.clear();
    activeBefore_.clear();
    for (const ActivationTrack& track : t->activationTracks) {
        engine::GameObject* o = Bound(track.binding);
        switched_.push_back(o);
        // An unbound track still gets an entry, to keep the indexes in step with the tracks;
        // Finish tests the object before it reads this value.
        activeBefore_.push_back(o && o->activeSelf());
    }
    cameras_.clear();
    priorityBefore_.clear();
    for (const CameraTrack& track : t->cameraTracks) {
        engine::GameObject* o = Bound(track.binding);
        vcam::VirtualCamera* camera = o ? o->GetComponent<vcam::VirtualCamera>() : nullptr;
        if (o && !camera)
            engine::Log::Warning("CutscenePlayer on " + GetName() + ": \"" + track.binding +
                                 "\" has no virtual camera; its camera track does nothing");
        cameras_.push_back(camera);
        priorityBefore_.push_back(camera ? camera->Priority() : 0);
    }
    sounds_.clear();
    soundStarted_.assign(t->audioTracks.size(), false);
    for (const AudioTrack& track : t->audioTracks) {
        engine::GameObject* o = Bound(track.binding);
        sounds_.push_back(o ? o->GetComponent<engine::AudioSource>() : nullptr);
    }
    playing_ = true;
    time_ = 0.0;
    // Applies time 0 at once, so the opening pose and sounds timed at 0 don't wait for the next
    // Update.
    Evaluate();
}

void CutscenePlayer::Stop() {
    if (playing_) Finish();
}

void CutscenePlayer::OnDisable() {
    Stop();
}

void CutscenePlayer::Update() {
    if (!playing_) return;
    time_ += world().time().deltaTime;
    // The time is clamped so that the last Evaluate lands exactly on the end: with a duration of
    // 10, a step to 10.006 is evaluated at 10. Finish must follow it, as Evaluate would switch
    // objects and cameras again.
    if (time_ >= duration()) {
        time_ = duration();
        Evaluate();
        Finish();
        return;
    }
    Evaluate();
}

void CutscenePlayer::Evaluate() {
    const Timeline* t = timeline.Get();
    if (!t) return;
    // The arrays keep the sizes from Play, so the second bound matters if `timeline` is changed
    // during playback to one with more tracks.
    for (std::size_t i = 0; i < t->transformTracks.size() && i < moved_.size(); ++i) {
        engine::GameObject* o = moved_[i].Get();
        if (!o) continue;
        const TransformTrack& track = t->transformTracks[i];
        if (!track.position.empty())
            o->transform().SetLocalPosition(KeyValue(track.position, time_, track.ease));
        if (!track.rotation.empty())
            o->transform().SetLocalEulerAngles(KeyValue(track.rotation, time_, track.ease));
    }
    for (std::size_t i = 0; i < t->activationTracks.size() && i < switched_.size(); ++i) {
        const ActivationTrack& track = t->activationTracks[i];
        engine::GameObject* o = switched_[i].Get();
        const bool active = Within(time_, track.start, track.end);
        if (o && o->activeSelf() != active) o->SetActive(active);
    }
    for (std::size_t i = 0; i < t->cameraTracks.size() && i < cameras_.size(); ++i) {
        const CameraTrack& track = t->cameraTracks[i];
        // Written on each Evaluate, so a priority set elsewhere during the cutscene is
        // overwritten.
        if (vcam::VirtualCamera* camera = cameras_[i].Get())
            camera->SetPriority(Within(time_, track.start, track.end) ? track.priority
                                                                      : priorityBefore_[i]);
    }
    for (std::size_t i = 0; i < t->audioTracks.size() && i < sounds_.size(); ++i) {
        // Frames rarely hit a sound's time exactly, so it starts on the first one at or past it: a
        // sound at 2.0 starts at 2.006 if the frame before was at 1.99. The flag stops it from
        // starting again.
        if (soundStarted_[i] || time_ < t->audioTracks[i].time) continue;
        soundStarted_[i] = true;
        if (engine::AudioSource* sound = sounds_[i].Get()) sound->Play();
    }
}

void CutscenePlayer::Finish() {
    // Cleared first, so a Stop reached from the SetActive calls below does nothing. Sounds already
    // started are left playing, and time_ keeps its last value.
    playing_ = false;
    for (std::size_t i = 0; i < switched_.size(); ++i)
        if (engine::GameObject* o = switched_[i].Get(); o && o->activeSelf() != activeBefore_[i])
            o->SetActive(activeBefore_[i]);
    for (std::size_t i = 0; i < cameras_.size(); ++i)
        if (vcam::VirtualCamera* camera = cameras_[i].Get())
            camera->SetPriority(priorityBefore_[i]);
}

}  // namespace trackside::cutscene
