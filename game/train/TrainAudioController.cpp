/*
 * Decides which of the train's loops sound and how, keeping no state of its own. PlaySFX starts
 * and stops the engine, wheel and brake loops from speed, brake and engine state, with each
 * source's isPlaying() as the memory between calls. FollowTrain then sets pitch and volume of the
 * engine and wheel loops; it starts nothing, so it belongs after PlaySFX in the same frame. Horn,
 * bell and coupling sound are not touched here.
 */
#include "game/train/TrainAudioController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Reflect.h"

namespace trackside {

TRACKSIDE_TYPE(SFX, void) {
    t.Field("hornSFX", &SFX::hornSFX).Doc("horn, played on demand; may be empty");
    t.Field("bellSFX", &SFX::bellSFX).Doc("bell, toggled on demand; may be empty");
    t.Field("engineSFX", &SFX::engineSFX)
        .Doc("engine running loop, playing while the engine is on; may be empty");
    t.Field("wheelsSFX", &SFX::wheelsSFX)
        .Doc("wheels rolling loop, playing from 1 km/h; may be empty");
    t.Field("brakesSFX", &SFX::brakesSFX)
        .Doc("brake squeal, playing while braking above 0.5 km/h; may be empty");
    t.Field("wagonConnectionSFX", &SFX::wagonConnectionSFX)
        .Doc("coupling sound for scene callbacks; not played by code");
}

TRACKSIDE_TYPE(TrainAudioController, engine::Behaviour) {
    t.Field("_Sfx", &TrainAudioController::_Sfx).Doc("the train's sound sources");
}

namespace {
// Keeps a running loop from being restarted on every call and leaves sources on inactive objects
// alone.
bool CanPlay(const engine::AudioSource& s) {
    return !s.isPlaying() && s.gameObject().activeInHierarchy();
}
}  // namespace

void TrainAudioController::PlaySFX(const SFX& sfx, float speedKMH, float brake, bool enginesOn,
                                   bool isGrounded) {
    if (auto* engine = sfx.engineSFX.Get()) {
        if (enginesOn) {
            if (CanPlay(*engine)) engine->Play();
        } else if (engine->isPlaying()) {
            engine->Stop();
        }
    }
    auto* wheels = sfx.wheelsSFX.Get();
    auto* brakes = sfx.brakesSFX.Get();
    // Off the ground the wheel and brake loops stop whatever the speed; the engine loop was
    // settled above.
    if (!isGrounded) {
        if (wheels) wheels->Stop();
        if (brakes) brakes->Stop();
        return;
    }
    // At exactly 1 km/h both branches hold, so the wheels alternate frame by frame.
    if (wheels) {
        if (speedKMH >= 1.0f && CanPlay(*wheels))
            wheels->Play();
        else if (speedKMH <= 1.0f && wheels->isPlaying())
            wheels->Stop();
    }
    if (brakes) {
        // A brake of exactly 0.5 starts nothing and stops a running squeal only at 0.5 km/h or
        // below.
        if (speedKMH >= 0.5f && brake > 0.5f && CanPlay(*brakes))
            brakes->Play();
        else if (brake < 0.5f || (brakes->isPlaying() && speedKMH <= 0.5f))
            brakes->Stop();
    }
}

void TrainAudioController::FollowTrain(const SFX& sfx, float speedKMH, float topSpeedKMH,
                                       float throttle) {
    // A top speed of 0 gives pace 0 instead of a division by zero. Example: 30 of 60 km/h is pace
    // 0.5, so pitch 1.2 and wheel volume 0.7.
    const float pace = topSpeedKMH > 0.0f ? std::clamp(speedKMH / topSpeedKMH, 0.0f, 1.0f) : 0.0f;
    // At a standstill the engine idles at a few chuffs a second; at top speed it runs three
    // times as fast, the wheels likewise (a clack pair every 1.3 s down to every 0.45 s).
    const float pitch = 0.6f + 1.2f * pace;
    if (auto* engine = sfx.engineSFX.Get()) {
        engine->pitch = pitch;
        engine->volume = 0.5f + 0.5f * std::clamp(throttle, 0.0f, 1.0f);
    }
    if (auto* wheels = sfx.wheelsSFX.Get()) {
        wheels->pitch = pitch;
        wheels->volume = 0.4f + 0.6f * pace;
    }
}

}  // namespace trackside
