/*
 * Drives a lamp's brightness with tweens, so no per-frame code is needed here. OnEnable builds a
 * looping rise and fall from two BrightnessTo steps; OnDisable kills that loop and starts one fade
 * from wherever the brightness stands. Without a flare, which Awake first tries to fill in,
 * neither starts a tween.
 */
#include "game/road/TweenLensFlare.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/graphics/LensFlare.h"
#include "tween/WorldTweens.h"

namespace trackside {

TRACKSIDE_TYPE(TweenLensFlare, engine::Behaviour) {
    t.Field("flare", &TweenLensFlare::flare).Doc("the lamp's glow; empty: the one on this object");
}

void TweenLensFlare::Awake() {
    if (!flare) flare = gameObject().GetComponent<engine::LensFlare>();
}

tween::TweenHandle TweenLensFlare::BrightnessTo(engine::LensFlare& lamp, float brightness) {
    tween::TweenHandle h =
        tween::Tweens().To([&lamp] { return lamp.brightness; },
                           [&lamp](float b) { lamp.brightness = b; }, brightness, Speed);
    h.SetEase(tween::Ease::Linear);
    return tween::Target(h, lamp.gameObject());
}

void TweenLensFlare::OnEnable() {
    engine::LensFlare* lamp = flare.Get();
    if (!lamp) return;
    onSeq.Kill();
    // OnDisable's fade is not kept in onSeq; killing by target stops it, or it would pull against
    // a blink started within its 0.5 seconds.
    tween::KillAll(lamp->gameObject());
    onSeq = tween::Tweens().Sequence();
    onSeq.Append(BrightnessTo(*lamp, MaxBrightness)).Append(BrightnessTo(*lamp, 0.0f));
    onSeq.SetEase(tween::Ease::Linear).SetLoops(-1, tween::LoopType::Restart);
    tween::Target(onSeq, lamp->gameObject());
}

void TweenLensFlare::OnDisable() {
    onSeq.Kill();
    if (engine::LensFlare* lamp = flare.Get()) BrightnessTo(*lamp, 0.0f);
}

}  // namespace trackside
