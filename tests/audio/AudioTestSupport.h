#pragma once
// A small sound scene for the audio tests: a main camera at the origin and one looping
// "TrainEngine" source beside it, heard through a mixer without a device.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "audio/Mixer.h"
#include "audio/SoundScene.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace trackside::audio::test {

inline float Rms(const std::vector<float>& samples) {
    double sum = 0.0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

inline float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

// The strength of `hz` in samples at `rate`, through a Hann window.
inline double Strength(const std::vector<float>& samples, double hz, int rate) {
    constexpr double kTwoPi = 6.283185307179586;
    double re = 0.0, im = 0.0;
    const double n = static_cast<double>(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        const double x = static_cast<double>(i);
        const double w = (0.5 - 0.5 * std::cos(kTwoPi * x / n)) * samples[i];
        re += w * std::cos(kTwoPi * hz * x / rate);
        im += w * std::sin(kTwoPi * hz * x / rate);
    }
    return std::hypot(re, im) / n;
}

struct Listening {
    Listening() {
        engineClip = AddClip("TrainEngine", 0.5f);
        auto& eye = world.CreateObject("Camera");
        eye.SetTag("MainCamera");
        camera = &eye.AddComponent<engine::Camera>();
        source = &world.CreateObject("Engine").AddComponent<engine::AudioSource>();
        source->clip = engineClip;
        source->loop = true;
        source->Play();
        scene = std::make_unique<SoundScene>(world, mixer);
    }

    engine::AudioClip* AddClip(const std::string& name, float length) {
        auto clip = std::make_unique<engine::AudioClip>();
        clip->SetName(name);
        clip->length = length;
        return &static_cast<engine::AudioClip&>(world.Assets().Add(std::move(clip)));
    }
    // One frame of the game, then a block of the mix (50 ms by default).
    std::vector<float> FrameAndRender(int frames = 2400) {
        world.Frame(1.0 / 60.0);
        std::vector<float> out(static_cast<size_t>(frames));
        mixer.Render(out.data(), frames);
        return out;
    }

    engine::World world;
    Mixer mixer;
    std::unique_ptr<SoundScene> scene;
    engine::AudioClip* engineClip = nullptr;
    engine::Camera* camera = nullptr;
    engine::AudioSource* source = nullptr;
};

}  // namespace trackside::audio::test
