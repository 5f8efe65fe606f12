#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "audio/ClipSynth.h"
#include "tests/audio/AudioTestSupport.h"

namespace trackside::audio::test {
namespace {

constexpr int kRate = 48000;
// The names content gives its clips; each must stay known.
constexpr std::string_view kSounds[] = {
    "engine",    "wheels", "brakes",  "horn",      "bell",    "coupling",  "click",     "indicator",
    "carLights", "park",   "reverse", "hydraulic", "winning", "menuMusic", "levelMusic"};
constexpr std::string_view kLoops[] = {"engine",    "wheels",    "brakes",
                                       "bell",      "indicator", "reverse",
                                       "hydraulic", "menuMusic", "levelMusic"};

TEST(ClipSynthTest, EverySoundIsTheSameEachTimeAudibleAndWithinHeadroom) {
    for (std::string_view name : kSounds) {
        EXPECT_TRUE(ClipSynth::Knows(name)) << name;
        for (float seconds : {0.73f, 2.0f}) {
            const std::vector<float> first = ClipSynth::Synthesize(name, seconds, kRate);
            EXPECT_EQ(first, ClipSynth::Synthesize(name, seconds, kRate)) << name;
            EXPECT_EQ(first.size(), static_cast<size_t>(std::lround(seconds * kRate))) << name;
            EXPECT_GT(Peak(first), 0.1f) << name;
            EXPECT_LE(Peak(first), 0.5f + 1e-6f) << name;
            EXPECT_GT(Rms(first), 0.005f) << name;
        }
    }
}

TEST(ClipSynthTest, LoopsWrapWithoutASeamWhateverTheirLength) {
    for (std::string_view name : kLoops) {
        for (float seconds : {0.73f, 2.0f, 3.1f}) {
            const std::vector<float> s = ClipSynth::Synthesize(name, seconds, kRate);
            // The step across the wrap is no steeper than the steps on either side of it.
            float steepest = 0.0f;
            for (size_t i = 1; i < 64; ++i)
                steepest = std::max({steepest, std::abs(s[i] - s[i - 1]),
                                     std::abs(s[s.size() - i] - s[s.size() - i - 1])});
            EXPECT_LE(std::abs(s.front() - s.back()), 1.5f * steepest)
                << name << ", " << seconds << " s";
        }
    }
}

TEST(ClipSynthTest, AnUnknownNameIsASoftClick) {
    EXPECT_FALSE(ClipSynth::Knows("doorbell"));
    const std::vector<float> click = ClipSynth::Synthesize("doorbell", 0.5f, kRate);
    EXPECT_NEAR(Peak(click), 0.15f, 1e-6f);
    EXPECT_LT(Peak({click.begin() + kRate / 10, click.end()}), 1e-4f);  // over within 0.1 s
    EXPECT_EQ(ClipSynth::Synthesize("doorbell", 0.0f, kRate).size(), 1u);
}

}  // namespace
}  // namespace trackside::audio::test
