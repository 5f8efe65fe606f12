/*
 * Hands out the samples of a clip, making them on the first request and finding them by the clip's
 * address after that. Name and length are read only on that first call, so later changes to either
 * are not heard and the warnings do not repeat for the same clip.
 */
#include "audio/ClipBank.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "audio/ClipSynth.h"
#include "engine/Audio.h"
#include "engine/Log.h"

namespace trackside::audio {

namespace {

std::string Seconds(float s) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(s));
    return text;
}

}  // namespace

ClipBank::ClipBank(int sampleRate) : sampleRate_(sampleRate) {}

std::span<const float> ClipBank::Samples(const engine::AudioClip& clip) {
    if (auto it = index_.find(&clip); it != index_.end()) return it->second;
    const std::string& name = clip.GetName();
    if (!ClipSynth::Knows(name))
        engine::Log::Warning("Audio clip \"" + name +
                             "\" has no synthesised sound; it plays a soft click");
    float seconds = clip.length;
    if (!std::isfinite(seconds) || seconds < kShortest || seconds > kLongest) {
        // NaN and infinities have no nearer limit to go to, so they become 1 s; finite lengths are
        // clamped, 90 to 60 and 0 to 0.01.
        seconds = std::isfinite(seconds) ? std::clamp(seconds, kShortest, kLongest) : 1.0f;
        engine::Log::Warning("Audio clip \"" + name + "\": length " + Seconds(clip.length) +
                             " is outside " + Seconds(kShortest) + " to " + Seconds(kLongest) +
                             " seconds; it plays " + Seconds(seconds) + " s");
    }
    const std::vector<float>& samples =
        store_.emplace_back(ClipSynth::Synthesize(name, seconds, sampleRate_));
    return index_[&clip] = samples;
}

}  // namespace trackside::audio
