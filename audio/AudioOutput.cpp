/*
 * Connects the mixer to an SDL playback device. Start opens the device, builds the SoundScene and
 * then unpauses, after which SDL pulls samples through FillDeviceBuffer on its own thread; the
 * destructor undoes this, closing the device first.
 */
#include "audio/AudioOutput.h"

#include <SDL.h>

#include <string>

#include "audio/SoundScene.h"
#include "engine/Log.h"

namespace trackside::audio {

namespace {

// SDL counts bytes and the mixer counts floats: 4096 bytes are 1024 mono samples.
void FillDeviceBuffer(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->Render(reinterpret_cast<float*>(stream),
                                       bytes / static_cast<int>(sizeof(float)));
}

void TellNoDevice() {
    engine::Log::Warning(std::string("Audio: no sound device (") + SDL_GetError() +
                         "); the game runs silent");
}

}  // namespace

AudioOutput::AudioOutput(engine::World& world) : world_(world) {}

AudioOutput::~AudioOutput() {
    // With no device open, Start never ran or has already undone its own work.
    if (!device_) return;
    SDL_CloseAudioDevice(device_);  // waits for the callback: the mixer is not in use after this
    scene_.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOutput::Start() {
    if (device_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        TellNoDevice();
        return false;
    }
    // Mono float at the mixer's rate; SDL converts to whatever the device takes.
    SDL_AudioSpec wanted{};
    wanted.freq = Mixer::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    wanted.callback = FillDeviceBuffer;
    wanted.userdata = &mixer_;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!device_) {
        TellNoDevice();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    scene_ = std::make_unique<SoundScene>(world_, mixer_);
    // The device opens paused, so no callback runs until the scene is in place.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

}  // namespace trackside::audio
