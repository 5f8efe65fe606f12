#pragma once
// A refuelling point: Initiate opens the refuelling panel; while the player holds its button
// the tank fills at `multiplier` per second with the fuel flow effect running, and at 0.95 the
// task completes and the panel closes.
#include "engine/Callbacks.h"
#include "engine/Component.h"

namespace trackside {

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

class RefuelCanvas;

class FillTankController final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(FillTankController)
  public:
    // The fill at which the task completes.
    static constexpr double kCompleteFill = 0.95;

    void Update() override;

    void Initiate();
    void StartFilling();
    void EndFilling();

    engine::Ptr<RefuelCanvas> controllerCanvas;
    engine::Ptr<engine::ParticleSystem> fillingVFX;
    bool isInitiated = false;
    bool isFilling = false;
    engine::Ptr<engine::Image> fillImage;
    float multiplier = 0.0f;
    engine::CallbackList onStartFilling;
    engine::CallbackList onCompleteFilling;

  private:
    void Complete();

    // Summed in double: frame times summed in float fall a rounding short of the threshold and
    // would complete a frame late.
    double fill_ = 0.0;
};

}  // namespace trackside
