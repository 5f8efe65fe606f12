#pragma once
// The train's sounds and the rule that picks and shapes them from speed, brake and throttle. It
// plays only the sources it was given; any may be missing.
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
    static void PlaySFX(const SFX& sfx, float speedKMH, float brake, bool enginesOn,
                        bool isGrounded);
    // Sets the pace and loudness of what plays, after PlaySFX has chosen it: the engine chuffs
    // quicker with the speed and louder with the throttle (0..1); the wheels clack quicker and
    // louder with the speed. It writes the engine and wheel sources' pitch and volume.
    static void FollowTrain(const SFX& sfx, float speedKMH, float topSpeedKMH, float throttle);

    SFX _Sfx;
};

}  // namespace trackside
