#pragma once
// The samples of every AudioClip asset heard so far, synthesised once from the clip's name and
// length (see ClipSynth). Main thread only; the samples never move or change once made, so the
// mixer reads them without a lock.
#include <deque>
#include <span>
#include <unordered_map>
#include <vector>

namespace trackside::engine {
class AudioClip;
}

namespace trackside::audio {

class ClipBank {
  public:
    explicit ClipBank(int sampleRate);
    // Lengths outside this range (or not a number) are brought into it, with one log line.
    static constexpr float kShortest = 0.01f, kLongest = 60.0f;

    std::span<const float> Samples(const engine::AudioClip& clip);

  private:
    int sampleRate_;
    std::unordered_map<const engine::AudioClip*, std::span<const float>> index_;
    std::deque<std::vector<float>> store_;  // a deque: adding never moves what is there
};

}  // namespace trackside::audio
