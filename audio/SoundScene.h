#pragma once
// Reads the world's audio sources once a frame, in the Render phase, and hands the mixer what it
// needs of each: clip samples, gain (volume, mute, distance to the main camera, listener volume),
// pitch, looping and when playback starts or a one-shot is fired. Only enabled sources on active
// objects are heard. It reads the scene and never changes it. Every clip asset registered when it
// is made is synthesised at once; clips met later are made the first time they are heard.
// Steady frames allocate nothing.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "audio/ClipBank.h"
#include "audio/MixSnapshot.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace trackside::engine {
class AudioClip;
class AudioSource;
class World;
}  // namespace trackside::engine

namespace trackside::audio {

class Mixer;

class SoundScene {
  public:
    SoundScene(engine::World& world, Mixer& mixer);
    ~SoundScene();
    SoundScene(const SoundScene&) = delete;
    SoundScene& operator=(const SoundScene&) = delete;

  private:
    struct Slot {
        engine::Ptr<engine::AudioSource> source;
        const engine::AudioSource* key = nullptr;  // the source's entry in slotOf_
        uint64_t serial = 0;
        uint64_t seenFrame = 0;
        const engine::AudioClip* clip = nullptr;
        bool wasPlaying = false;
        uint32_t startCount = 0;
    };

    void Capture();
    int SlotFor(engine::AudioSource& source);

    engine::World& world_;
    Mixer& mixer_;
    ClipBank bank_;
    MixSnapshot snapshot_;
    std::vector<engine::AudioSource*> heard_;
    std::vector<Slot> slots_;
    std::unordered_map<const engine::AudioSource*, int> slotOf_;
    uint64_t frame_ = 0;
    uint64_t nextSerial_ = 1;
    int hook_ = 0;
    engine::LogOnce noCamera_;
    engine::LogOnce tooMany_;
};

}  // namespace trackside::audio
