/*
 * Answers a channel raise by scheduling one playback of a clip, and looks up the audio source only
 * when the sound is due.
 */
#include "game/core/AudioPlayGameEventListener.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"

namespace trackside {

TRACKSIDE_TYPE(AudioPlayGameEventListener, GameEventListenerMB) {
    t.Field("oneShotClip", &AudioPlayGameEventListener::oneShotClip)
        .Doc("the sound played once on this object's audio source")
        .Required();
    t.Field("delayTime", &AudioPlayGameEventListener::delayTime)
        .Doc("game seconds from the raise to the sound (0: as soon as possible)")
        .Range(0, 600);
    // OnEventRaised schedules this method by the same string, so a rename has to change both.
    t.Method("PlayOneShotAudio", &AudioPlayGameEventListener::PlayOneShotAudio);
}

void AudioPlayGameEventListener::OnEventRaised() {
    GameEventListenerMB::OnEventRaised();
    Invoke("PlayOneShotAudio", delayTime);
}

void AudioPlayGameEventListener::PlayOneShotAudio() {
    auto* source = gameObject().GetComponent<engine::AudioSource>();
    // A missing source costs only the sound: the log line names the object and the raise has no
    // other effect.
    if (!source) {
        engine::Log::Info("AudioPlayGameEventListener on " + GetName() + " has no audio source");
        return;
    }
    source->PlayOneShot(oneShotClip.Get());
}

}  // namespace trackside
