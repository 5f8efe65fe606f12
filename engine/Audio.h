#pragma once
// Sound as the game sees it: clips by name, sources on objects, and the listener volume.
// The window build plays them through the mixer; headless runs keep only their state.
#include <string>

#include "engine/Asset.h"
#include "engine/Component.h"

namespace trackside::engine {

class AudioClip final : public Asset {
    TRACKSIDE_REFLECTED(AudioClip)
  public:
    float length = 1.0f;  // seconds
};

class AudioSource final : public Component {
    TRACKSIDE_REFLECTED(AudioSource)
  public:
    bool IsEnableable() const override { return true; }
    void Awake() override;
    void OnDisable() override;
    // A clip that does not loop stops playing after its length (at its pitch) of game time.
    void Update() override;

    void Play();
    void Stop();
    void Pause();
    void PlayOneShot(AudioClip* clip);
    bool isPlaying() const { return playing_; }
    // One-shots started since the source was created (the mixer drains them).
    int oneShotCount() const { return oneShots_; }
    // Starts of the main clip so far, so a mixer tells a restart from playing on.
    int playCount() const { return plays_; }
    const AudioClip* lastOneShot() const { return lastOneShot_.Get(); }

    Ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    float spatialBlend = 0.0f;  // 0 flat, 1 positional

  private:
    bool playing_ = false;
    float playedFor_ = 0.0f;
    int plays_ = 0;
    int oneShots_ = 0;
    Ptr<AudioClip> lastOneShot_;
};

// The current world's listener volume (0 silences every sound); 1 in a new world.
struct AudioListener {
    static float volume();
    static void SetVolume(float v);
};

}  // namespace trackside::engine
