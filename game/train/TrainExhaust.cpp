#include "game/train/TrainExhaust.h"

#include "engine/Log.h"
#include "engine/Reflect.h"
#include "game/flow/Kel_SceneManager.h"
#include "game/train/TrainEngineControllable.h"

namespace trackside {

TRACKSIDE_TYPE(TrainExhaust, engine::Behaviour) {
    t.Field("train", &TrainExhaust::train);
    t.Field("particle", &TrainExhaust::particle);
    t.Field("minEmission", &TrainExhaust::minEmission);
    t.Field("maxEmission", &TrainExhaust::maxEmission);
    t.Field("minSize", &TrainExhaust::minSize);
    t.Field("maxSize", &TrainExhaust::maxSize);
    t.Field("minSpeed", &TrainExhaust::minSpeed);
    t.Field("maxSpeed", &TrainExhaust::maxSpeed);
}

void TrainExhaust::Start() {
    if (!train) train = Kel_SceneManager::Instance().activePlayerVehicle.Get();
    if (!train || !particle) engine::Log::Info("TrainExhaust on " + GetName() + " has no engine or emitter; no smoke");
}

void TrainExhaust::Update() {
    TrainEngineControllable* engineRef = train.Get();
    engine::ParticleSystem* emitter = particle.Get();
    if (!engineRef || !emitter) return;
    if (!engineRef->_engineOn) {
        emitter->emissionEnabled = false;
        return;
    }
    emitter->emissionEnabled = true;
    const float throttle = engineRef->accelerate;
    emitter->rateOverTime = minEmission + throttle * maxEmission;
    emitter->startSpeed = minSpeed + throttle * maxSpeed;
    emitter->startSize = minSize + throttle * maxSize;
}

}  // namespace trackside
