#pragma once
// What the mixer needs of every audible source, copied from the scene once a frame on the main
// thread. Clip samples are owned by the clip bank and never change or move once made, so the
// audio thread may read them through these spans.
#include <cstdint>
#include <span>
#include <vector>

namespace trackside::audio {

struct SourceMix {
    uint32_t slot = 0;    // the mixer's voice for this source, stable while the source lives
    uint64_t serial = 0;  // never reused: a new source in an old slot starts from scratch
    std::span<const float> clip;
    float gain = 0.0f;  // volume, mute, distance and listener volume together
    float pitch = 1.0f;
    bool loop = false;
    bool playing = false;
    uint32_t startCount = 0;  // bumped each time playback starts over from the top
    int oneShotCount = 0;     // one-shots since the source was created
    std::span<const float> oneShotClip;
};

struct MixSnapshot {
    std::vector<SourceMix> sources;
};

}  // namespace trackside::audio
