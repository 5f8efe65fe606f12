#include "game/train/TrainAudioController.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"

namespace trackside {

TRACKSIDE_TYPE(SFX, void) {
    t.Field("hornSFX", &SFX::hornSFX);
    t.Field("bellSFX", &SFX::bellSFX);
    t.Field("engineSFX", &SFX::engineSFX);
    t.Field("wheelsSFX", &SFX::wheelsSFX);
    t.Field("brakesSFX", &SFX::brakesSFX);
    t.Field("wagonConnectionSFX", &SFX::wagonConnectionSFX);
}

TRACKSIDE_TYPE(TrainAudioController, engine::Behaviour) { t.Field("_Sfx", &TrainAudioController::_Sfx); }

namespace {
bool CanPlay(const engine::AudioSource& s) { return !s.isPlaying() && s.gameObject().activeInHierarchy(); }
}  // namespace

void TrainAudioController::PlaySFX(const SFX& sfx, float speedKMH, float brake, bool enginesOn, bool isGrounded) {
    if (auto* engine = sfx.engineSFX.Get()) {
        if (enginesOn) {
            if (CanPlay(*engine)) engine->Play();
        } else if (engine->isPlaying()) {
            engine->Stop();
        }
    }
    auto* wheels = sfx.wheelsSFX.Get();
    auto* brakes = sfx.brakesSFX.Get();
    if (!isGrounded) {
        if (wheels) wheels->Stop();
        if (brakes) brakes->Stop();
        return;
    }
    // At exactly 1 km/h both branches hold, so the wheels alternate frame by frame.
    if (wheels) {
        if (speedKMH >= 1.0f && CanPlay(*wheels)) wheels->Play();
        else if (speedKMH <= 1.0f && wheels->isPlaying()) wheels->Stop();
    }
    if (brakes) {
        if (speedKMH >= 0.5f && brake > 0.5f && CanPlay(*brakes)) brakes->Play();
        else if (brake < 0.5f || (brakes->isPlaying() && speedKMH <= 0.5f)) brakes->Stop();
    }
}

}  // namespace trackside
