/*
 * Keeps the playback state of sources without producing sound: a playing flag, a clock for clips
 * that do not loop, and counters that rise with each start. Play and PlayOneShot ignore sources
 * that are inactive or disabled, and disabling a source ends its playback.
 */
#include "engine/Audio.h"

#include <algorithm>

#include "engine/Reflect.h"
#include "engine/World.h"

namespace trackside::engine {

TRACKSIDE_TYPE(AudioClip, Asset) {
    t.Field("length", &AudioClip::length);
}

TRACKSIDE_TYPE(AudioSource, Component) {
    t.Field("clip", &AudioSource::clip);
    t.Field("volume", &AudioSource::volume);
    t.Field("pitch", &AudioSource::pitch);
    t.Field("loop", &AudioSource::loop);
    t.Field("mute", &AudioSource::mute);
    t.Field("playOnAwake", &AudioSource::playOnAwake);
    t.Field("spatialBlend", &AudioSource::spatialBlend);
    t.Method("Play", &AudioSource::Play);
    t.Method("Stop", &AudioSource::Stop);
    t.Method("PlayOneShot", &AudioSource::PlayOneShot);
}

void AudioSource::Awake() {
    if (playOnAwake && enabled() && clip) Play();
}

void AudioSource::OnDisable() {
    playing_ = false;
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) return;
    playing_ = true;
    playedFor_ = 0.0f;
    ++plays_;
}

void AudioSource::Update() {
    if (!playing_ || loop || !clip) return;
    // Pitch scales the clock, so a 3 s clip at pitch 2 ends after 1.5 s. A negative pitch counts
    // as 0 and the clip never runs out.
    playedFor_ += world().time().deltaTime * std::max(pitch, 0.0f);
    if (playedFor_ >= clip->length) playing_ = false;
}

void AudioSource::Stop() {
    playing_ = false;
}
void AudioSource::Pause() {
    playing_ = false;
}

// One-shots leave the main clip's flag and clock alone.
void AudioSource::PlayOneShot(AudioClip* oneShot) {
    if (!oneShot || !isActiveAndEnabled()) return;
    ++oneShots_;
    lastOneShot_ = oneShot;
}

namespace {
// Per world: a new world starts at full volume.
struct ListenerVolume {
    explicit ListenerVolume(World&) {}
    float volume = 1.0f;
};
}  // namespace

// Reads 1 when there is no current world or no stored volume.
float AudioListener::volume() {
    const World* world = World::TryCurrent();
    const ListenerVolume* listener = world ? world->FindService<ListenerVolume>() : nullptr;
    return listener ? listener->volume : 1.0f;
}

// Without a current world the call does nothing; 1.5 is stored as 1.
void AudioListener::SetVolume(float v) {
    if (World* world = World::TryCurrent())
        world->Service<ListenerVolume>().volume = std::clamp(v, 0.0f, 1.0f);
}

}  // namespace trackside::engine
