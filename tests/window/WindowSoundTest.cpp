// The real window's sound, written to a file by SDL's disk audio driver instead of a device:
// the raw samples the device was opened with, mono 32-bit floats in the machine's byte order at
// the mixer's rate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "audio/Mixer.h"
#include "tests/audio/AudioTestSupport.h"
#include "tests/support/Picture.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

using audio::Mixer;

class WindowSoundTest : public ::testing::Test {
  protected:
    // Plays the first level with the given settings for a couple of seconds, the engine
    // started and the horn pressed once the level has loaded; returns what the game played.
    std::vector<float> PlayLevel(bool sound, bool music) {
        const auto scenario = dir / "level.json";
        nlohmann::json text =
            nlohmann::json::parse(R"({"format": "trackside-scenario/1", "scene": 1,
            "prefs": {"SelectedLevel": 0},
            "steps": [{"at": 1.0, "key": "E", "down": true}, {"at": 1.1, "key": "E", "down": false},
                      {"at": 1.0, "key": "H", "down": true}, {"at": 2.0, "key": "H", "down": false}]})");
        text["prefs"]["Sound"] = sound ? 1 : 0;
        text["prefs"]["Music"] = music ? 1 : 0;
        WriteFile(scenario, text.dump());
        const auto heard = dir / "heard.raw";
        const WindowRun run =
            PlayInWindow(scenario, 2.2, dir / "shot.png",
                         "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + heard.string());
        const CommandResult& r = run.command;
        EXPECT_EQ(r.code, 0) << r.output;
        const std::string bytes = ReadFile(heard);
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        // The device played from the window's opening to its closing.
        EXPECT_GT(samples.size(), static_cast<size_t>(Mixer::kSampleRate)) << r.output;
        return samples;
    }
    TempDir dir;
};

TEST_F(WindowSoundTest, TheHornIsHeardOverTheEngineAndSoundOffSilencesEverything) {
    const std::vector<float> on = PlayLevel(true, false);
    // The loudest quarter second, where the horn blows: loud, and its two tones stand out.
    const size_t quarter = Mixer::kSampleRate / 4;
    ASSERT_GT(on.size(), quarter);
    float loudest = 0.0f;
    std::vector<float> horn;
    for (size_t at = 0; at + quarter <= on.size(); at += quarter / 4) {
        std::vector<float> window(on.begin() + static_cast<long>(at),
                                  on.begin() + static_cast<long>(at + quarter));
        if (const float rms = audio::test::Rms(window); rms > loudest) {
            loudest = rms;
            horn = std::move(window);
        }
    }
    EXPECT_GT(loudest, 0.05f);
    for (double tone : {311.1, 370.0})
        for (double other : {250.0, 340.0, 450.0})
            EXPECT_GT(audio::test::Strength(horn, tone, Mixer::kSampleRate),
                      3.0 * audio::test::Strength(horn, other, Mixer::kSampleRate))
                << tone << " Hz against " << other << " Hz";

    // With the sound setting off the listener hears nothing, the music included.
    EXPECT_EQ(audio::test::Peak(PlayLevel(false, true)), 0.0f);
}

}  // namespace
}  // namespace trackside::test
