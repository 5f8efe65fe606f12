#pragma once
// The audio layer: plays the world's audio sources through the default sound device (SDL2).
// Clips are synthesised from their names (ClipSynth); the mixer runs on the device's thread and
// sees the scene only through the copy SoundScene makes once a frame. This layer reads the scene
// and never changes game state; headless runs do without it.
//
//     audio::AudioOutput output(world);  // must not outlive the world
//     output.Start();                    // false, with one log line, when there is no device
#include <cstdint>
#include <memory>

#include "audio/Mixer.h"

namespace trackside::engine {
class World;
}

namespace trackside::audio {

class SoundScene;

class AudioOutput {
  public:
    explicit AudioOutput(engine::World& world);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Opens the default device, synthesises the clips and starts playing. Without a device the
    // game runs silent: one log line, false, and nothing more is done each frame.
    bool Start();
    bool IsPlaying() const { return device_ != 0; }

  private:
    engine::World& world_;
    Mixer mixer_;
    std::unique_ptr<SoundScene> scene_;
    uint32_t device_ = 0;  // SDL's device id; 0 while closed
};

}  // namespace trackside::audio
