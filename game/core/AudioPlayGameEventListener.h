#pragma once
// A sound answer to a channel raise, so scene data can give an event a sound without code. It
// plays on its own object's audio source and never starts a clip it was not given.
#include "engine/Audio.h"
#include "game/core/GameEventListenerMB.h"

namespace trackside {

// Plays a sound on its object's audio source when its channel is raised.
class AudioPlayGameEventListener final : public GameEventListenerMB {
    TRACKSIDE_REFLECTED(AudioPlayGameEventListener)
  public:
    void OnEventRaised() override;
    void PlayOneShotAudio();

    engine::Ptr<engine::AudioClip> oneShotClip;
    float delayTime = 0.0f;
};

}  // namespace trackside
