/*
 * Turns snapshots of the scene into sound, block by block. Submit only swaps vectors under the
 * lock, Render takes the newest one the same way, and Apply matches its entries to lasting voices
 * by slot and serial before mixing starts. A snapshot replaced before Render takes it is lost, so
 * starts and one-shots arrive as running counts, which Apply compares with the last ones it saw.
 */
#include "audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace trackside::audio {

namespace {

// A burst of one-shots handed over in one snapshot plays at most this many.
constexpr int kOneShotsPerSnapshot = 4;

// Adds the clip from `position` on, linearly interpolated at `pitch` samples per sample, with the
// gain gliding by `gainStep`. Returns false when a clip that does not loop ran out.
bool MixClip(std::span<const float> clip, double& position, float pitch, bool loop, float gain,
             float gainStep, float* out, int frames) {
    const double length = static_cast<double>(clip.size());
    for (int i = 0; i < frames; ++i, gain += gainStep, position += pitch) {
        if (position >= length) {
            if (!loop) return false;
            // Keeps the overshoot so the loop stays in time: with 100 samples, 101.5 becomes 1.5.
            // Callers must not pass an empty clip, as the remainder by 0 is NaN.
            position = std::fmod(position, length);
        }
        const size_t at = static_cast<size_t>(position);
        const size_t next = at + 1 < clip.size() ? at + 1 : (loop ? 0 : at);
        const float fraction = static_cast<float>(position - static_cast<double>(at));
        out[i] += gain * (clip[at] + (clip[next] - clip[at]) * fraction);
    }
    return true;
}

}  // namespace

Mixer::Mixer() : voices_(kMaxSources), oneShots_(kMaxOneShots) {
    pending_.sources.reserve(kMaxSources);
    current_.sources.reserve(kMaxSources);
}

void Mixer::Submit(MixSnapshot& snapshot) {
    std::lock_guard lock(mutex_);
    pending_.sources.swap(snapshot.sources);
    fresh_ = true;
}

void Mixer::Render(float* out, int frames) {
    if (frames <= 0) return;
    bool fresh = false;
    {
        std::lock_guard lock(mutex_);
        if (fresh_) {
            current_.sources.swap(pending_.sources);
            fresh_ = false;
            fresh = true;
        }
    }
    if (fresh) Apply();

    std::fill(out, out + frames, 0.0f);
    const float perFrame = 1.0f / static_cast<float>(frames);
    for (SourceVoice& v : voices_) {
        if (!v.present) continue;
        // Set even for a source that is not playing, because its one-shots share the glide: 0.2 to
        // 0.8 over 480 frames is 0.00125 a frame.
        v.gainStep = (v.targetGain - v.gain) * perFrame;
        if (v.playing && !v.finished && !v.clip.empty())
            v.finished =
                !MixClip(v.clip, v.position, v.pitch, v.loop, v.gain, v.gainStep, out, frames);
    }
    for (OneShotVoice& o : oneShots_) {
        if (!o.active) continue;
        const SourceVoice& v = voices_[o.slot];
        // A one-shot ends with its source (destroyed or disabled).
        o.active = v.present && v.serial == o.serial &&
                   MixClip(o.clip, o.position, v.pitch, false, v.gain, v.gainStep, out, frames);
    }
    // Waits until the one-shots are mixed, since they too must start from the old gain.
    for (SourceVoice& v : voices_)
        if (v.present) v.gain = v.targetGain;
    for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void Mixer::Apply() {
    for (SourceVoice& v : voices_) v.present = false;
    for (const SourceMix& s : current_.sources) {
        if (s.slot >= voices_.size()) continue;
        SourceVoice& v = voices_[s.slot];
        // A new serial starts at its own gain instead of gliding from the one the slot's previous
        // user left.
        if (v.serial != s.serial) v = SourceVoice{.serial = s.serial, .gain = s.gain};
        v.present = true;
        v.clip = s.clip;
        v.targetGain = s.gain;
        v.pitch = s.pitch;
        v.loop = s.loop;
        v.playing = s.playing;
        if (v.startCount != s.startCount) {
            v.startCount = s.startCount;
            v.position = 0.0;
            v.finished = false;
            v.gain = s.gain;
        }
        // A count going from 1 to 7 starts 4 one-shots; the other 2 are dropped, as the full total
        // is stored below.
        const int newOneShots = std::min(s.oneShotCount - v.oneShotCount, kOneShotsPerSnapshot);
        for (int i = 0; i < newOneShots; ++i) StartOneShot(s);
        v.oneShotCount = s.oneShotCount;
    }
}

void Mixer::StartOneShot(const SourceMix& source) {
    if (source.oneShotClip.empty()) return;
    // Ends up as the first idle voice, or the one with the lowest order when all are busy.
    OneShotVoice* voice = &oneShots_.front();
    for (OneShotVoice& o : oneShots_) {
        if (!o.active) {
            voice = &o;
            break;
        }
        if (o.order < voice->order) voice = &o;
    }
    *voice = OneShotVoice{.active = true,
                          .slot = source.slot,
                          .serial = source.serial,
                          .clip = source.oneShotClip,
                          .order = nextOrder_++};
}

}  // namespace trackside::audio
