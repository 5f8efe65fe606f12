#include "engine/Audio.h"

#include <algorithm>

#include "engine/Reflect.h"

namespace trackside::engine {

TRACKSIDE_TYPE(AudioClip, Asset) { t.Field("length", &AudioClip::length); }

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
    if (playOnAwake && enabled() && clip) playing_ = true;
}

void AudioSource::OnDisable() { playing_ = false; }

void AudioSource::Play() {
    if (isActiveAndEnabled()) playing_ = true;
}

void AudioSource::Stop() { playing_ = false; }
void AudioSource::Pause() { playing_ = false; }

void AudioSource::PlayOneShot(AudioClip* oneShot) {
    if (!oneShot || !isActiveAndEnabled()) return;
    ++oneShots_;
    lastOneShot_ = oneShot;
}

namespace {
float g_listenerVolume = 1.0f;
}

float AudioListener::volume() { return g_listenerVolume; }
void AudioListener::SetVolume(float v) { g_listenerVolume = std::clamp(v, 0.0f, 1.0f); }

}  // namespace trackside::engine
