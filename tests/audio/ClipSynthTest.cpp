/*
 * Synthesises clips and checks their raw samples, with no mixer or device involved. Two tests walk
 * the JSON under content, so a clip or looping source added there is covered without a change
 * here; the others work from names and pitches written out below. The signal checks build on the
 * shared Rms, Peak and Strength helpers: loudness limits, a smooth wrap for loops, the two tones
 * of each horn and the rhythm of the engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "audio/ClipSynth.h"
#include "tests/audio/AudioTestSupport.h"
#include "tests/support/TestSupport.h"

namespace trackside::audio::test {
namespace {

using trackside::test::ReadFile;
using trackside::test::SourceDir;

// The 480-sample frames in EnvelopeLikeness are 10 ms only at this rate, so the two change
// together.
constexpr int kRate = 48000;
// Kept by hand: a new looping sound is checked for a seam only once its name is added here.
constexpr std::string_view kLoops[] = {"TrainEngine",  "TrainWheels", "TrainBrakes",
                                       "TrainBell",    "MenuMusic",   "GameMusic",
                                       "CarIndicator", "CarBrake",    "CarReverse"};

// Every JSON object in the content files of one kind (asset or scene) that `pick` accepts.
std::vector<nlohmann::json> ContentObjects(const std::string& folder,
                                           const std::function<bool(const nlohmann::json&)>& pick) {
    std::vector<nlohmann::json> found;
    // Held in a std::function because the lambda calls itself. A match is recorded before its
    // children are visited, so objects nested inside a match are found as well.
    const std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
        if (j.is_object() && pick(j)) found.push_back(j);
        if (j.is_structured())
            for (const auto& child : j) walk(child);
    };
    // Subfolders are not entered, and every entry has to be valid JSON, since parse throws on
    // anything else.
    for (const auto& file : std::filesystem::directory_iterator(SourceDir() / "content" / folder))
        walk(nlohmann::json::parse(ReadFile(file.path())));
    return found;
}

bool OfType(const nlohmann::json& j, std::string_view type) {
    return j.contains("type") && j["type"] == type;
}

TEST(ClipSynthTest, EveryClipOfTheContentIsKnownTheSameEachTimeAudibleAndWithinHeadroom) {
    const auto clips =
        ContentObjects("assets", [](const nlohmann::json& j) { return OfType(j, "AudioClip"); });
    // Without a minimum, a wrong folder or type name would leave the loop below empty and the test
    // would pass having checked nothing.
    ASSERT_GE(clips.size(), 10u);
    for (const nlohmann::json& clip : clips) {
        const std::string name = clip["name"];
        EXPECT_TRUE(ClipSynth::Knows(name)) << name;
        for (float seconds : {0.73f, 2.0f}) {
            const std::vector<float> first = ClipSynth::Synthesize(name, seconds, kRate);
            EXPECT_EQ(first, ClipSynth::Synthesize(name, seconds, kRate)) << name;
            // The length is rounded, not truncated: 0.73 s at 48000 Hz is 35040 samples even if
            // the float product falls just short of it.
            EXPECT_EQ(first.size(), static_cast<size_t>(std::lround(seconds * kRate))) << name;
            EXPECT_GT(Peak(first), 0.1f) << name;
            EXPECT_LE(Peak(first), 0.5f + 1e-6f) << name;
            EXPECT_GT(Rms(first), 0.005f) << name;
        }
    }
}

// A looping source without a clip plays nothing: the scenes give each one its sound.
TEST(ClipSynthTest, EveryLoopingSourceOfTheScenesHasAClip) {
    const auto silent = ContentObjects("scenes", [](const nlohmann::json& j) {
        // The order matters: a source without fields falls back to an empty object and counts as
        // not looping, so the fields are indexed only once they are known to exist.
        return OfType(j, "AudioSource") &&
               j.value("fields", nlohmann::json::object()).value("loop", false) &&
               !j["fields"].contains("clip");
    });
    EXPECT_TRUE(silent.empty()) << silent.size() << " looping sources without a clip";
}

TEST(ClipSynthTest, LoopsWrapWithoutASeamWhateverTheirLength) {
    for (std::string_view name : kLoops) {
        for (float seconds : {0.73f, 2.0f, 3.1f}) {
            const std::vector<float> s = ClipSynth::Synthesize(name, seconds, kRate);
            // The step across the wrap is no steeper than the steps on either side of it.
            float steepest = 0.0f;
            // Takes the 63 steps at each end of the clip as the measure of its normal slope, so a
            // loud or noisy loop may step further across the wrap than a quiet one.
            for (size_t i = 1; i < 64; ++i)
                steepest = std::max({steepest, std::abs(s[i] - s[i - 1]),
                                     std::abs(s[s.size() - i] - s[s.size() - i - 1])});
            EXPECT_LE(std::abs(s.front() - s.back()), 1.5f * steepest)
                << name << ", " << seconds << " s";
        }
    }
}

TEST(ClipSynthTest, EachHornSoundsItsTwoTonesAboveEveryOtherPitch) {
    struct Horn {
        const char* name;
        double low, high;
    };
    for (const Horn& h : {Horn{"TrainHorn", 311.1, 370.0}, Horn{"CarHorn", 415.0, 520.0}}) {
        const std::vector<float> clip = ClipSynth::Synthesize(h.name, 1.0f, kRate);
        // The middle half second, samples 12000 to 36000, leaves out how the horn starts and ends.
        const std::vector<float> held(clip.begin() + kRate / 4, clip.begin() + 3 * kRate / 4);
        // Judging by the weaker tone means both have to stand out; one strong tone cannot hide a
        // missing one.
        const double weaker = std::min(Strength(held, h.low, kRate), Strength(held, h.high, kRate));
        for (double hz = 100.0; hz < 2000.0; hz += 7.0) {
            // Pitches within 20 Hz of either tone are skipped, because the tone itself would
            // register there.
            if (std::abs(hz - h.low) < 20.0 || std::abs(hz - h.high) < 20.0) continue;
            EXPECT_GT(weaker, 1.5 * Strength(held, hz, kRate)) << h.name << " at " << hz << " Hz";
        }
    }
}

// Loudness in 10 ms frames, and how alike it is to itself `lag` frames later (1: the same).
double EnvelopeLikeness(const std::vector<float>& s, size_t lag) {
    std::vector<double> loudness;
    // A last frame shorter than 480 samples is dropped.
    for (size_t i = 0; i + 480 <= s.size(); i += 480)
        loudness.push_back(
            Rms({s.begin() + static_cast<long>(i), s.begin() + static_cast<long>(i + 480)}));
    double mean = 0.0;
    for (double l : loudness) mean += l / static_cast<double>(loudness.size());
    double same = 0.0, shifted = 0.0;
    for (size_t i = 0; i < loudness.size(); ++i) {
        same += (loudness[i] - mean) * (loudness[i] - mean);
        // Taking out the mean lets loud frames that meet quiet ones count as negative. The index
        // wraps, so the clip is compared as a loop. The loudness has to vary, because its
        // variation is the divisor below.
        shifted += (loudness[i] - mean) * (loudness[(i + lag) % loudness.size()] - mean);
    }
    return shifted / same;
}

TEST(ClipSynthTest, TheEngineChuffsFourTimesASecond) {
    // Two seconds make 200 frames of 10 ms. Four chuffs a second lie 25 frames apart, and 12
    // frames is the nearest whole step below half of that, where loud meets quiet.
    const std::vector<float> engine = ClipSynth::Synthesize("TrainEngine", 2.0f, kRate);
    EXPECT_GT(EnvelopeLikeness(engine, 25), 0.6);  // a chuff later
    EXPECT_LT(EnvelopeLikeness(engine, 12), 0.0);  // half a chuff later
}

TEST(ClipSynthTest, AnUnknownNameIsASoftClick) {
    EXPECT_FALSE(ClipSynth::Knows("doorbell"));
    const std::vector<float> click = ClipSynth::Synthesize("doorbell", 0.5f, kRate);
    EXPECT_NEAR(Peak(click), 0.15f, 1e-6f);
    EXPECT_LT(Peak({click.begin() + kRate / 10, click.end()}), 1e-4f);  // over within 0.1 s
    // Even a length of zero yields one sample, so the result is not empty.
    EXPECT_EQ(ClipSynth::Synthesize("doorbell", 0.0f, kRate).size(), 1u);
}

}  // namespace
}  // namespace trackside::audio::test
