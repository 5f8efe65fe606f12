#pragma once
// Mixes the sources of the latest snapshot into mono float samples at kSampleRate. The main
// thread hands over snapshots (Submit); the audio device's thread pulls samples (Render). Play
// positions live here, on the audio side. Gain changes glide over one rendered block so moving
// cameras and volume changes do not crackle. Neither side allocates after construction.
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "audio/MixSnapshot.h"

namespace trackside::audio {

class Mixer {
  public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kMaxSources = 128;
    static constexpr int kMaxOneShots = 32;  // the oldest one-shot gives way to a new one

    Mixer();

    // Main thread: hands over a frame's sources; `snapshot` gets back an older one to refill.
    void Submit(MixSnapshot& snapshot);
    // Audio thread: writes `frames` samples, each in [-1, 1].
    void Render(float* out, int frames);

  private:
    struct SourceVoice {
        uint64_t serial = 0;
        bool present = false;
        std::span<const float> clip;
        double position = 0.0;
        float gain = 0.0f;  // applied at the start of the next block
        float targetGain = 0.0f;
        float gainStep = 0.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool playing = false;
        bool finished = false;  // a clip that does not loop ran out
        uint32_t startCount = 0;
        int oneShotCount = 0;
    };
    struct OneShotVoice {
        bool active = false;
        uint32_t slot = 0;
        uint64_t serial = 0;
        std::span<const float> clip;
        double position = 0.0;
        uint64_t order = 0;
    };

    void Apply();
    void StartOneShot(const SourceMix& source);

    std::mutex mutex_;
    MixSnapshot pending_;  // guarded by mutex_
    bool fresh_ = false;   // guarded by mutex_
    MixSnapshot current_;  // audio thread only, like everything below
    std::vector<SourceVoice> voices_;
    std::vector<OneShotVoice> oneShots_;
    uint64_t nextOrder_ = 1;
};

}  // namespace trackside::audio
