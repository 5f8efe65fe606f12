#include "audio/ClipSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace trackside::audio {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// A fixed-seed white noise source: the same sequence every run.
class Noise {
  public:
    explicit Noise(uint32_t seed) : state_(seed) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) * (1.0f / 8388608.0f) - 1.0f;
    }

  private:
    uint32_t state_;
};

// The buffer a sound is drawn into, with the strokes the sounds share.
class Canvas {
  public:
    Canvas(float seconds, int rate)
        : rate_(rate), samples_(static_cast<size_t>(std::max(1L, std::lround(seconds * rate)))) {}

    size_t Size() const { return samples_.size(); }
    double Rate() const { return rate_; }
    double Duration() const { return static_cast<double>(Size()) / rate_; }
    double Time(size_t i) const { return static_cast<double>(i) / rate_; }
    size_t SampleAt(double seconds) const {
        return static_cast<size_t>(std::lround(seconds * rate_));
    }
    float& operator[](size_t i) { return samples_[i]; }
    // How many evenly spaced events of about `period` seconds fit the clip (at least one).
    int Count(double period) const {
        return std::max(1, static_cast<int>(std::lround(Duration() / period)));
    }
    // The frequency nearest `hz` that runs a whole number of cycles over the clip.
    double Periodic(double hz) const {
        return std::max(1.0, std::round(hz * Duration())) / Duration();
    }

    // A sine of `hz` from `start`, decaying with time constant `tau`; `wrap` carries the tail
    // past the end round to the start, lap after lap (for loops).
    void Ping(size_t start, double hz, float amplitude, double tau, bool wrap) {
        const size_t span = static_cast<size_t>(6.0 * tau * rate_) + 1;
        for (size_t j = 0; j < span; ++j) {
            const size_t at = start + j;
            if (at >= Size() && !wrap) break;
            const double t = static_cast<double>(j) / rate_;
            samples_[at % Size()] +=
                amplitude * static_cast<float>(std::exp(-t / tau) * std::sin(kTwoPi * hz * t));
        }
    }
    // A burst of noise from `start`, decaying with `tau`.
    void Burst(size_t start, Noise& noise, float amplitude, double tau, bool wrap) {
        const size_t span = static_cast<size_t>(6.0 * tau * rate_) + 1;
        for (size_t j = 0; j < span; ++j) {
            const size_t at = start + j;
            if (at >= Size() && !wrap) break;
            const double t = static_cast<double>(j) / rate_;
            samples_[at % Size()] +=
                amplitude * static_cast<float>(std::exp(-t / tau)) * noise.Next();
        }
    }
    // Noise through a one-pole low-pass at `cutoff` Hz, filtered round the loop (the filter is
    // warmed on one pass, so the last sample leads smoothly into the first).
    void LowNoise(Noise& noise, float amplitude, double cutoff) {
        const std::vector<float> low = LowPassed(White(noise), cutoff);
        for (size_t i = 0; i < Size(); ++i) samples_[i] += amplitude * low[i];
    }
    // High-passed noise: the noise minus its low-passed self, round the loop as above.
    void Hiss(Noise& noise, float amplitude, double cutoff) {
        const std::vector<float> white = White(noise);
        const std::vector<float> low = LowPassed(white, cutoff);
        for (size_t i = 0; i < Size(); ++i) samples_[i] += amplitude * (white[i] - low[i]);
    }
    // Noise between `low` and `high` Hz, one clip long, round the loop as above.
    std::vector<float> BandNoise(Noise& noise, double low, double high) const {
        const std::vector<float> white = White(noise);
        std::vector<float> band = LowPassed(white, high);
        const std::vector<float> below = LowPassed(white, low);
        for (size_t i = 0; i < band.size(); ++i) band[i] -= below[i];
        return band;
    }
    // `source` (one clip long) swelling in from `start` over `attack` seconds, then decaying with
    // `tau`; the tail wraps round to the start (for loops).
    void Swell(size_t start, const std::vector<float>& source, float amplitude, double attack,
               double tau) {
        const double rise = attack * rate_;
        const size_t span = static_cast<size_t>(rise + 6.0 * tau * rate_) + 1;
        for (size_t j = 0; j < span; ++j) {
            const double x = static_cast<double>(j);
            const double envelope = x < rise ? x / rise : std::exp(-(x - rise) / (tau * rate_));
            const size_t at = (start + j) % Size();
            samples_[at] += amplitude * static_cast<float>(envelope) * source[at];
        }
    }
    // A plucked note on [start, start + length): quick attack, exponential decay, and a short
    // release to silence before its end so the next note (or the loop's wrap) starts clean.
    void Note(size_t start, size_t length, double hz, float amplitude, double tau, int harmonics) {
        const size_t attack = SampleAt(0.004), release = SampleAt(0.006);
        for (size_t j = 0; j < length && start + j < Size(); ++j) {
            const double t = static_cast<double>(j) / rate_;
            double tone = 0.0;
            for (int k = 1; k <= harmonics; ++k) tone += std::sin(kTwoPi * hz * k * t) / k;
            double envelope = std::exp(-t / tau);
            if (j < attack) envelope *= static_cast<double>(j) / static_cast<double>(attack);
            if (j + release > length)
                envelope *= static_cast<double>(length - j) / static_cast<double>(release);
            samples_[start + j] += amplitude * static_cast<float>(envelope * tone);
        }
    }
    // Fades in over `attack` and out over `release` seconds (each at most a third of the clip).
    void Fade(double attack, double release) {
        const double n = static_cast<double>(Size());
        const double in = std::min(attack * rate_, n / 3.0),
                     out = std::min(release * rate_, n / 3.0);
        for (size_t i = 0; i < Size(); ++i) {
            const double x = static_cast<double>(i);
            samples_[i] *= static_cast<float>(std::min({1.0, (x + 1.0) / in, (n - x) / out}));
        }
    }
    std::vector<float> Finish(float peak) {
        float loudest = 0.0f;
        for (float s : samples_) loudest = std::max(loudest, std::abs(s));
        if (loudest > 0.0f)
            for (float& s : samples_) s *= peak / loudest;
        return std::move(samples_);
    }

  private:
    std::vector<float> White(Noise& noise) const {
        std::vector<float> white(Size());
        for (float& w : white) w = noise.Next();
        return white;
    }
    std::vector<float> LowPassed(const std::vector<float>& in, double cutoff) const {
        const float a = static_cast<float>(1.0 - std::exp(-kTwoPi * cutoff / rate_));
        float y = 0.0f;
        for (float x : in) y += a * (x - y);
        std::vector<float> out(in.size());
        for (size_t i = 0; i < in.size(); ++i) {
            y += a * (in[i] - y);
            out[i] = y;
        }
        return out;
    }

    double rate_;
    std::vector<float> samples_;
};

// Steam chuffs, four to a turn of the wheels and the first of each four the strongest, each a
// burst of steam noise over a low thump, with a faint steady hiss between them. Played faster,
// the chuffs come quicker.
std::vector<float> Engine(Canvas c) {
    Noise noise(11);
    const std::vector<float> steam = c.BandNoise(noise, 250.0, 1800.0);
    const int chuffs = 4 * c.Count(1.0);
    for (int k = 0; k < chuffs; ++k) {
        const size_t at = c.Size() * static_cast<size_t>(k) / static_cast<size_t>(chuffs);
        const float accent = k % 4 == 0 ? 1.0f : 0.7f;
        c.Swell(at, steam, accent, 0.008, 0.075);
        c.Ping(at, 65.0, 0.25f * accent, 0.05, true);
    }
    c.Hiss(noise, 0.03f, 3000.0);
    return c.Finish(0.45f);
}

std::vector<float> Wheels(Canvas c) {
    Noise noise(23);
    c.LowNoise(noise, 0.35f, 250.0);
    const int bars = c.Count(0.8);
    for (int k = 0; k < bars; ++k) {
        const size_t bar = c.Size() * static_cast<size_t>(k) / static_cast<size_t>(bars);
        for (size_t clack : {bar, bar + c.SampleAt(0.11)}) {
            c.Burst(clack, noise, 0.8f, 0.006, true);
            c.Ping(clack, 160.0, 0.6f, 0.035, true);
            c.Ping(clack, 900.0, 0.3f, 0.01, true);
        }
    }
    return c.Finish(0.45f);
}

std::vector<float> Brakes(Canvas c) {
    const double squeal = c.Periodic(2900.0), vibrato = c.Periodic(6.0), swell = c.Periodic(1.3);
    const double depth = 20.0 / vibrato;
    for (size_t i = 0; i < c.Size(); ++i) {
        const double t = c.Time(i);
        const double loudness = 0.75 + 0.25 * std::sin(kTwoPi * swell * t);
        c[i] = static_cast<float>(
            0.6 * loudness *
            std::sin(kTwoPi * squeal * t + depth * std::sin(kTwoPi * vibrato * t)));
    }
    Noise noise(37);
    c.Hiss(noise, 0.25f, 2000.0);
    return c.Finish(0.25f);
}

// Two tones sounding together, each with `harmonics` overtones falling as 1/k (only the odd
// ones when `odd`: a buzzier, more nasal tone).
std::vector<float> TwoTone(Canvas c, double low, double high, int harmonics, bool odd,
                           double attack, double release, float peak) {
    for (size_t i = 0; i < c.Size(); ++i) {
        const double t = c.Time(i);
        double tone = 0.0;
        for (double hz : {low, high})
            for (int k = 1; k <= harmonics; k += odd ? 2 : 1)
                tone += std::sin(kTwoPi * hz * k * t) / k;
        c[i] = static_cast<float>(tone);
    }
    c.Fade(attack, release);
    return c.Finish(peak);
}

std::vector<float> Bell(Canvas c) {
    struct Partial {
        double hz;
        float amplitude;
        double tau;
    };
    constexpr std::array<Partial, 4> partials{
        {{880.0, 1.0f, 0.6}, {1760.0, 0.5f, 0.35}, {2429.0, 0.35f, 0.2}, {4752.0, 0.2f, 0.1}}};
    const int strikes = c.Count(0.6);
    for (int k = 0; k < strikes; ++k) {
        const size_t at = c.Size() * static_cast<size_t>(k) / static_cast<size_t>(strikes);
        for (const Partial& p : partials) c.Ping(at, p.hz, p.amplitude, p.tau, true);
    }
    return c.Finish(0.45f);
}

std::vector<float> Click(Canvas c, float peak) {
    Noise noise(53);
    c.Ping(0, 2200.0, 0.8f, 0.004, false);
    c.Burst(0, noise, 0.3f, 0.002, false);
    return c.Finish(peak);
}

std::vector<float> Indicator(Canvas c) {
    const int cycles = c.Count(0.6);
    const size_t half = c.Size() / (2 * static_cast<size_t>(cycles));
    for (int k = 0; k < cycles; ++k) {
        const size_t tick = c.Size() * static_cast<size_t>(k) / static_cast<size_t>(cycles);
        c.Ping(tick, 1800.0, 0.7f, 0.003, true);
        c.Ping(tick, 420.0, 0.5f, 0.008, true);
        c.Ping(tick + half, 1400.0, 0.5f, 0.003, true);
        c.Ping(tick + half, 360.0, 0.4f, 0.008, true);
    }
    return c.Finish(0.4f);
}

std::vector<float> CarLights(Canvas c) {
    Noise noise(67);
    c.Ping(0, 1500.0, 0.6f, 0.003, false);
    c.Burst(0, noise, 0.3f, 0.002, false);
    c.Ping(c.SampleAt(0.03), 220.0, 0.7f, 0.02, false);
    return c.Finish(0.4f);
}

std::vector<float> Park(Canvas c) {
    Noise noise(71);
    for (int j = 0; j < 10; ++j) {
        const size_t at = c.SampleAt(0.035 * j);
        const float fall = 1.0f - 0.05f * static_cast<float>(j);
        c.Ping(at, 3000.0, 0.5f * fall, 0.002, false);
        c.Burst(at, noise, 0.4f * fall, 0.0015, false);
    }
    const size_t clunk = c.SampleAt(0.38);
    c.Ping(clunk, 150.0, 0.8f, 0.03, false);
    c.Burst(clunk, noise, 0.5f, 0.005, false);
    return c.Finish(0.4f);
}

std::vector<float> Reverse(Canvas c) {
    const int beeps = c.Count(1.0);
    const size_t cycle = c.Size() / static_cast<size_t>(beeps);
    for (int k = 0; k < beeps; ++k)
        c.Note(cycle * static_cast<size_t>(k), cycle / 2, 1000.0, 0.5f, 10.0, 1);
    return c.Finish(0.35f);
}

std::vector<float> Winning(Canvas c) {
    const double step = std::min(0.15, c.Duration() / 6.0);
    const double c5 = 523.25, e5 = 659.26, g5 = 783.99, c6 = 1046.5;
    const std::array<double, 3> rising{c5, e5, g5};
    for (size_t k = 0; k < rising.size(); ++k) {
        const size_t at = c.SampleAt(step * static_cast<double>(k));
        c.Note(at, c.Size() - at, rising[k], 0.5f, 0.3, 4);
    }
    const size_t chord = c.SampleAt(step * 3.0);
    for (double hz : {c5, e5, g5, c6}) c.Note(chord, c.Size() - chord, hz, 0.35f, 0.8, 4);
    c.Fade(0.0, 0.05);
    return c.Finish(0.5f);
}

// Four chords of three notes (root, third, fifth), in Hz.
using Progression = std::array<std::array<double, 3>, 4>;

// A song of eight bars of eight steps: the progression twice under a tune. Picks name a note of
// the bar's chord: 0..2 its notes, 3 its root an octave up.
struct Song {
    Progression chords;           // one a bar
    std::array<int, 8> arpeggio;  // a pick per step, soft, in the chords' octave
    std::array<int, 64> tune;     // a pick per step an octave up; -1 holds the note before
    int bassEvery;                // steps per bass note
    bool hats;
    double step;  // seconds per step, before fitting whole songs to the clip
};

std::vector<float> Music(Canvas c, const Song& song, uint32_t seed) {
    Noise noise(seed);
    constexpr int kSongSteps = 64;
    const int steps = kSongSteps * c.Count(kSongSteps * song.step);
    const auto edge = [&](int s) {
        return c.Size() * static_cast<size_t>(s) / static_cast<size_t>(steps);
    };
    const auto pitch = [&](int s, int pick) {
        const auto& chord = song.chords[static_cast<size_t>(s / 8 % 4)];
        return pick == 3 ? chord[0] * 2.0 : chord[static_cast<size_t>(pick)];
    };
    for (int s = 0; s < steps; ++s) {
        c.Note(edge(s), edge(s + 1) - edge(s), pitch(s, song.arpeggio[static_cast<size_t>(s % 8)]),
               0.2f, 0.15, 2);
        if (const int pick = song.tune[static_cast<size_t>(s % kSongSteps)]; pick >= 0) {
            int end = s + 1;
            while (end < steps && song.tune[static_cast<size_t>(end % kSongSteps)] < 0) ++end;
            c.Note(edge(s), edge(end) - edge(s), 2.0 * pitch(s, pick), 0.3f, 0.35, 3);
        }
        if (s % song.bassEvery == 0) {
            const int end = std::min(steps, s + song.bassEvery);
            c.Note(edge(s), edge(end) - edge(s), pitch(s, 0) / 2.0, 0.45f, 0.5, 1);
        }
        if (song.hats && s % 2 == 1) c.Burst(edge(s), noise, 0.1f, 0.01, false);
    }
    return c.Finish(0.35f);
}

// The tunes are laid out two bars a line.
// clang-format off
constexpr Song kMenuSong{{{{261.63, 329.63, 392.00},    // C
                           {220.00, 261.63, 329.63},    // Am
                           {174.61, 220.00, 261.63},    // F
                           {196.00, 246.94, 293.66}}},  // G
                         {0, 1, 2, 3, 2, 1, 2, 1},
                         {2, -1, 1, -1, 0, -1, 1, -1,  2, -1, -1, -1, 3, -1, 2, -1,
                          1, -1, 2, -1, 3, -1, 2, 1,   0, -1, -1, -1, -1, -1, -1, -1,
                          0, -1, 1, -1, 2, -1, 3, -1,  2, -1, 1, -1, 0, -1, -1, -1,
                          1, -1, 2, -1, 1, -1, 0, -1,  2, -1, -1, -1, 0, -1, -1, -1},
                         4,
                         false,
                         0.25};
constexpr Song kGameSong{{{{196.00, 246.94, 293.66},    // G
                           {146.83, 185.00, 220.00},    // D
                           {164.81, 196.00, 246.94},    // Em
                           {130.81, 164.81, 196.00}}},  // C
                         {0, 2, 1, 2, 3, 2, 1, 2},
                         {0, 0, 2, -1, 1, -1, 2, 3,   3, -1, 2, -1, 1, -1, 0, -1,
                          2, 2, 3, -1, 2, -1, 1, -1,  0, -1, 1, 2, 0, -1, -1, -1,
                          2, -1, 3, -1, 2, 1, 0, -1,  1, 1, 2, -1, 3, -1, 2, -1,
                          0, -1, 1, -1, 2, -1, 3, -1,  2, -1, 1, -1, 0, -1, -1, -1},
                         2,
                         true,
                         0.2};
// clang-format on

struct NamedSound {
    std::string_view name;
    std::vector<float> (*make)(Canvas);
};

constexpr std::array<NamedSound, 15> kSounds{{
    {"TrainEngine", Engine},
    {"TrainWheels", Wheels},
    {"TrainBrakes", Brakes},
    {"TrainHorn",
     [](Canvas c) { return TwoTone(std::move(c), 311.1, 370.0, 8, false, 0.06, 0.2, 0.5f); }},
    {"TrainBell", Bell},
    {"MenuClick", [](Canvas c) { return Click(std::move(c), 0.35f); }},
    {"MenuMusic", [](Canvas c) { return Music(std::move(c), kMenuSong, 97); }},
    {"GameMusic", [](Canvas c) { return Music(std::move(c), kGameSong, 101); }},
    {"LevelWin", Winning},
    {"CarHorn",
     [](Canvas c) { return TwoTone(std::move(c), 415.0, 520.0, 7, true, 0.01, 0.04, 0.4f); }},
    {"CarIndicator", Indicator},
    {"CarLightsOn", CarLights},
    {"CarPark", Park},
    {"CarBrake", Brakes},
    {"CarReverse", Reverse},
}};

const NamedSound* Find(std::string_view name) {
    for (const NamedSound& s : kSounds)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace

bool ClipSynth::Knows(std::string_view name) {
    return Find(name) != nullptr;
}

std::vector<float> ClipSynth::Synthesize(std::string_view name, float seconds, int sampleRate) {
    Canvas canvas(seconds, sampleRate);
    if (const NamedSound* sound = Find(name)) return sound->make(std::move(canvas));
    return Click(std::move(canvas), 0.15f);
}

}  // namespace trackside::audio
