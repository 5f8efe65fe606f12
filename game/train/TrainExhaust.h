#pragma once
// Engine smoke that follows the throttle. Looks only: it never reads input or moves the train.
#include "engine/Component.h"
#include "engine/ParticleSystem.h"

namespace trackside {

class TrainEngineControllable;

// Scales an exhaust emitter by the engine's throttle; no smoke while the engine is off.
class TrainExhaust final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(TrainExhaust)
  public:
    void Start() override;
    void Update() override;

    engine::Ptr<TrainEngineControllable> train;
    engine::Ptr<engine::ParticleSystem> particle;
    float minEmission = 5.0f;
    float maxEmission = 50.0f;
    float minSize = 2.5f;
    float maxSize = 5.0f;
    float minSpeed = 0.5f;
    float maxSpeed = 5.0f;
};

}  // namespace trackside
