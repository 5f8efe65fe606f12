/*
 * Drives the whole path from game objects to samples: a test changes an AudioSource, the camera or
 * the listener, runs one world frame so the sound scene passes the new state to the mixer, and
 * renders a block. Results are compared with the synthesised clip itself or by loudness. A gain
 * change takes one block to settle, so several tests render a block and discard it before they
 * measure.
 */
#include <gtest/gtest.h>

#include <functional>

#include "audio/ClipSynth.h"
#include "audio/SoundScene.h"
#include "engine/Log.h"
#include "tests/audio/AudioTestSupport.h"

namespace trackside::audio::test {
namespace {

// The block may not be longer than the clip, as there is no wrapping here and the index would run
// past its end.
void ExpectSamples(const std::vector<float>& heard, const std::vector<float>& clip, float gain) {
    ASSERT_LE(heard.size(), clip.size());
    for (size_t i = 0; i < heard.size(); ++i) ASSERT_NEAR(heard[i], gain * clip[i], 1e-6f) << i;
}

TEST(SoundSceneTest, APlayingSourceIsHeardAsItsClipAndSwitchingClipsStartsTheNewOneFromTheTop) {
    Listening s;
    s.source->volume = 0.5f;
    ExpectSamples(s.FrameAndRender(),
                  ClipSynth::Synthesize("TrainEngine", 0.5f, Mixer::kSampleRate), 0.5f);
    // As the session's music does on a level clear: another clip, not looping, on the playing
    // source.
    s.source->clip = s.AddClip("LevelWin", 1.0f);
    // Play is not called again; the changed clip alone has to start playback from its first
    // sample.
    s.source->loop = false;
    ExpectSamples(s.FrameAndRender(), ClipSynth::Synthesize("LevelWin", 1.0f, Mixer::kSampleRate),
                  0.5f);
}

TEST(SoundSceneTest, SilencedSourcesAndTheirOneShotsAreNotHeard) {
    struct Case {
        const char* what;
        std::function<void(Listening&)> silence;
    };
    const Case cases[] = {
        {"listener volume 0", [](Listening&) { engine::AudioListener::SetVolume(0.0f); }},
        {"muted", [](Listening& s) { s.source->mute = true; }},
        {"volume 0", [](Listening& s) { s.source->volume = 0.0f; }},
        {"disabled", [](Listening& s) { s.source->SetEnabled(false); }},
        {"object inactive", [](Listening& s) { s.source->gameObject().SetActive(false); }},
        {"destroyed", [](Listening& s) { s.world.Destroy(&s.source->gameObject()); }},
    };
    for (const Case& c : cases) {
        Listening s;
        // At 0.2 s the click outlasts the two 50 ms blocks that follow it, so it would still be
        // heard in the last one if it were not silenced.
        engine::AudioClip* click = s.AddClip("MenuClick", 0.2f);
        // Proves the source is audible before it is silenced. It also shows that the listener
        // volume of 0 from the first case does not carry over into a new scene.
        EXPECT_GT(Rms(s.FrameAndRender()), 0.01f) << c.what;
        s.source->PlayOneShot(click);
        c.silence(s);
        s.FrameAndRender();  // a gain change glides to silence over one block
        // A destroyed source must not be used again. The string_view makes this compare the text,
        // not the pointers.
        if (c.what != std::string_view("destroyed")) s.source->PlayOneShot(click);
        EXPECT_EQ(Peak(s.FrameAndRender()), 0.0f) << c.what;
    }
}

TEST(SoundSceneTest, APositionalSourceFadesWithItsDistanceToTheMainCamera) {
    Listening s;
    s.source->spatialBlend = 1.0f;
    s.source->transform().SetPosition({0, 0, 3});
    const int loop = Mixer::kSampleRate / 2;  // blocks of the whole clip compare like with like
    // At 3 m the source is inside the 5 m of full gain, so this is the reference level; at 10 m
    // the gain is 5 / 10, hence the ratio of 0.5 below.
    const float near = Rms(s.FrameAndRender(loop));
    s.camera->transform().SetPosition({0, 0, -7});  // 10 m away
    s.FrameAndRender();
    EXPECT_NEAR(Rms(s.FrameAndRender(loop)) / near, 0.5f, 1e-3f);
    // With no spatial blend the distance stops counting, so the level returns to the reference
    // although the camera is still 10 m away.
    s.source->spatialBlend = 0.0f;
    s.FrameAndRender();
    EXPECT_NEAR(Rms(s.FrameAndRender(loop)) / near, 1.0f, 1e-3f);
}

TEST(SoundSceneTest, AOneShotPlaysOnceOverAQuietSource) {
    Listening s;
    // The scene starts its engine loop by itself; stopping it leaves the one-shot as the only
    // sound.
    s.source->Stop();
    engine::AudioClip* click = s.AddClip("MenuClick", 0.05f);
    s.source->PlayOneShot(click);
    // The 2400 frames are exactly the 0.05 s of the click, so the next block has to be silent.
    ExpectSamples(s.FrameAndRender(2400),
                  ClipSynth::Synthesize("MenuClick", 0.05f, Mixer::kSampleRate), 1.0f);
    EXPECT_EQ(Peak(s.FrameAndRender()), 0.0f);
}

TEST(SoundSceneTest, ClipsWithoutASoundOrWithABadLengthAreToldOnceAndStillPlay) {
    engine::LogCapture log;
    Listening s;
    s.source->clip = s.AddClip("doorbell", 0.2f);
    EXPECT_NEAR(Peak(s.FrameAndRender()), 0.15f, 1e-6f);
    // A second frame with the same clip, to show that the message is not logged again.
    s.FrameAndRender();
    EXPECT_EQ(log.Count("Audio clip \"doorbell\" has no synthesised sound; it plays a soft click"),
              1);

    s.source->clip = s.AddClip("TrainHorn", -3.0f);
    // The length is raised to 0.01 s, which is 480 samples, so this block covers the whole clip
    // once.
    EXPECT_GT(Peak(s.FrameAndRender(480)), 0.0f);
    s.FrameAndRender();
    EXPECT_EQ(
        log.Count(
            "Audio clip \"TrainHorn\": length -3 is outside 0.01 to 60 seconds; it plays 0.01 s"),
        1);
}

}  // namespace
}  // namespace trackside::audio::test
