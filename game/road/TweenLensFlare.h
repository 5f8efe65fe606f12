#pragma once
// Blinks a lamp's glow while enabled: up to MaxBrightness and back to 0, Speed seconds each
// way, without end. Disabling it stops the blink where it stands and fades the glow out.
#include "engine/Component.h"
#include "tween/SequenceHandle.h"

namespace trackside {

namespace engine {
class LensFlare;
}

class TweenLensFlare final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(TweenLensFlare)
  public:
    // An empty flare is the one on this object.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ptr<engine::LensFlare> flare;

  private:
    tween::TweenHandle BrightnessTo(engine::LensFlare& lamp, float brightness);

    float MaxBrightness = 5.0f;
    float Speed = 0.5f;
    tween::SequenceHandle onSeq;
};

}  // namespace trackside
