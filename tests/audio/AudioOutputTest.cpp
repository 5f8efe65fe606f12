#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "audio/AudioOutput.h"
#include "engine/Log.h"
#include "tests/audio/AudioTestSupport.h"

namespace trackside::audio::test {
namespace {

// Chooses SDL's audio driver for one test.
class AudioDriver {
  public:
    explicit AudioDriver(const char* name) {
        if (const char* was = std::getenv("SDL_AUDIODRIVER")) previous_ = was;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (previous_)
            setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

  private:
    std::optional<std::string> previous_;
};

TEST(AudioOutputTest, WithoutASoundDeviceTheGameRunsSilentAfterOneLogLine) {
    AudioDriver none("none-such");
    engine::LogCapture log;
    Listening s;
    AudioOutput output(s.world);
    EXPECT_FALSE(output.Start());
    EXPECT_FALSE(output.IsPlaying());
    for (int i = 0; i < 3; ++i) s.world.Frame(1.0 / 60.0);
    EXPECT_EQ(log.Count("Audio: no sound device"), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(AudioOutputTest, ADeviceOpensOnceAndPlaysAlongsideTheFrames) {
    AudioDriver dummy("dummy");
    Listening s;
    AudioOutput output(s.world);
    ASSERT_TRUE(output.Start());
    EXPECT_TRUE(output.Start());  // a second start keeps the open device
    // Frames paced loosely in real time, so the device's thread mixes while the scene is read
    // (the thread sanitizer build watches this).
    for (int i = 0; i < 20; ++i) {
        s.world.Frame(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(output.IsPlaying());
}

}  // namespace
}  // namespace trackside::audio::test
