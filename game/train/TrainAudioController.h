#pragma once
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace trackside {

// The train's sound sources; any may be empty.
struct SFX {
    TRACKSIDE_RECORD(SFX)
public:
    engine::Ptr<engine::AudioSource> hornSFX;
    engine::Ptr<engine::AudioSource> bellSFX;
    engine::Ptr<engine::AudioSource> engineSFX;
    engine::Ptr<engine::AudioSource> wheelsSFX;
    engine::Ptr<engine::AudioSource> brakesSFX;
    engine::Ptr<engine::AudioSource> wagonConnectionSFX;
};

// Holds the train's sounds; the engine runs the sound rule every frame while it is on.
class TrainAudioController final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(TrainAudioController)
public:
    // speedKMH is the shown speed (whole km/h); brake is the engine's braking amount (0 or 1).
    static void PlaySFX(const SFX& sfx, float speedKMH, float brake, bool enginesOn, bool isGrounded);

    SFX _Sfx;
};

}  // namespace trackside
