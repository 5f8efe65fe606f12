/*
 * Feeds hand-made snapshots to a mixer and compares the rendered samples with values worked out by
 * hand. Each test follows the same path: fill in a SourceMix, submit it as the whole state of the
 * scene, then render a few frames. The mixer keeps its playback position between calls, so the
 * order of submits and renders is part of what is tested.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "audio/Mixer.h"

namespace trackside::audio::test {
namespace {

// Four different values, so each output sample shows which position of the clip was read.
constexpr std::array<float, 4> kRamp{0.0f, 0.2f, 0.4f, 0.6f};
constexpr std::array<float, 3> kBlip{0.3f, 0.3f, 0.3f};

SourceMix Source(float gain, bool loop) {
    // The slot and serial stay the same in every test, so a later submit updates the source
    // already playing instead of adding another.
    return SourceMix{.slot = 0,
                     .serial = 1,
                     .clip = kRamp,
                     .gain = gain,
                     .loop = loop,
                     .playing = true,
                     .startCount = 1};
}

void Submit(Mixer& mixer, const SourceMix& source) {
    MixSnapshot snapshot;
    snapshot.sources.push_back(source);
    mixer.Submit(snapshot);
}

std::vector<float> Render(Mixer& mixer, int frames) {
    // Filled with a value no test expects, so a sample that Render leaves unwritten shows up, even
    // where silence is due.
    std::vector<float> out(static_cast<size_t>(frames), 99.0f);
    mixer.Render(out.data(), frames);
    return out;
}

TEST(MixerTest, ALoopWrapsAcrossBlocksAndAOneShotAddsOnTopAtTheSourceGain) {
    Mixer mixer;
    SourceMix source = Source(0.5f, true);
    source.oneShotCount = 1;
    source.oneShotClip = kBlip;
    Submit(mixer, source);
    std::vector<float> heard = Render(mixer, 6);
    // Each frame hands over the same state again: playback goes on, the one-shot is not repeated.
    Submit(mixer, source);
    for (float s : Render(mixer, 6)) heard.push_back(s);
    // Sample 1 is 0.5 * 0.2 + 0.5 * 0.3 = 0.25. The second block starts at sample 6, which is ramp
    // index 2, so a restart at the block border would fail here.
    for (size_t i = 0; i < heard.size(); ++i)
        EXPECT_FLOAT_EQ(heard[i], 0.5f * kRamp[i % 4] + (i < 3 ? 0.5f * 0.3f : 0.0f)) << i;
}

TEST(MixerTest, AClipThatDoesNotLoopPlaysOnceUntilItIsStartedAgain) {
    Mixer mixer;
    SourceMix source = Source(1.0f, false);
    Submit(mixer, source);
    EXPECT_EQ(Render(mixer, 6), (std::vector<float>{0.0f, 0.2f, 0.4f, 0.6f, 0.0f, 0.0f}));
    // The start count is still 1, so the finished clip stays silent; only the higher count below
    // plays it again.
    Submit(mixer, source);
    EXPECT_EQ(Render(mixer, 2), (std::vector<float>{0.0f, 0.0f}));
    source.startCount = 2;
    Submit(mixer, source);
    EXPECT_EQ(Render(mixer, 2), (std::vector<float>{0.0f, 0.2f}));
}

TEST(MixerTest, PitchReadsBetweenSamples) {
    Mixer mixer;
    SourceMix source = Source(1.0f, true);
    // Each output frame moves half a sample on, so frame 1 lies midway between 0 and 0.2 and reads
    // 0.1.
    source.pitch = 0.5f;
    Submit(mixer, source);
    const std::vector<float> heard = Render(mixer, 8);
    const std::array<float, 8> expected{0.0f, 0.1f, 0.2f, 0.3f,
                                        0.4f, 0.5f, 0.6f, 0.3f};  // last: 0.6 toward the wrap's 0
    for (size_t i = 0; i < heard.size(); ++i) EXPECT_NEAR(heard[i], expected[i], 1e-6f) << i;
}

TEST(MixerTest, AGainChangeGlidesOverOneBlockInsteadOfJumping) {
    constexpr std::array<float, 4> level{1.0f, 1.0f, 1.0f, 1.0f};
    Mixer mixer;
    SourceMix source = Source(1.0f, true);
    source.clip = level;
    Submit(mixer, source);
    // Settles the gain at 1, which gives the next block a level to glide from.
    Render(mixer, 4);
    source.gain = 0.0f;
    Submit(mixer, source);
    // The glide from 1 to 0 over four frames drops 0.25 a frame and begins at the old gain, so 0
    // is reached only as the next block starts.
    EXPECT_EQ(Render(mixer, 4), (std::vector<float>{1.0f, 0.75f, 0.5f, 0.25f}));
    EXPECT_EQ(Render(mixer, 2), (std::vector<float>{0.0f, 0.0f}));
}

TEST(MixerTest, ASourceThatLeavesTakesItsOneShotsAlongAndTheMixStaysWithinRange) {
    constexpr std::array<float, 8> loud{0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f};
    Mixer mixer;
    SourceMix source = Source(1.0f, true);
    source.clip = loud;
    source.oneShotCount = 2;
    source.oneShotClip = loud;
    Submit(mixer, source);
    EXPECT_EQ(Render(mixer, 2), (std::vector<float>{1.0f, 1.0f}));  // 0.8 three times, clipped
    MixSnapshot empty;
    // The loop and both one-shots had samples left to play, so the silence comes from the source
    // being gone.
    mixer.Submit(empty);
    EXPECT_EQ(Render(mixer, 2), (std::vector<float>{0.0f, 0.0f}));
}

}  // namespace
}  // namespace trackside::audio::test
