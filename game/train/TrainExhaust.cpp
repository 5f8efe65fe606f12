/*
 * Makes the smoke follow the engine's throttle. Start settles which engine to watch, and Update
 * then reads its on state and throttle every frame and writes emission, speed and size to the
 * emitter. Nothing flows back to the engine.
 */
#include "game/train/TrainExhaust.h"

#include "engine/Log.h"
#include "engine/Reflect.h"
#include "game/flow/Kel_SceneManager.h"
#include "game/train/TrainEngineControllable.h"

namespace trackside {

TRACKSIDE_TYPE(TrainExhaust, engine::Behaviour) {
    t.Field("train", &TrainExhaust::train)
        .Doc("the engine whose throttle drives the smoke; the active engine when empty");
    t.Field("particle", &TrainExhaust::particle).Doc("the smoke emitter").Required();
    t.Field("minEmission", &TrainExhaust::minEmission)
        .Doc("emission at no throttle, particles/s")
        .Range(0, 1000);
    t.Field("maxEmission", &TrainExhaust::maxEmission)
        .Doc("emission added at full throttle, particles/s")
        .Range(0, 1000);
    t.Field("minSize", &TrainExhaust::minSize)
        .Doc("particle start size at no throttle, m")
        .Range(0, 100);
    t.Field("maxSize", &TrainExhaust::maxSize)
        .Doc("particle start size added at full throttle, m")
        .Range(0, 100);
    t.Field("minSpeed", &TrainExhaust::minSpeed)
        .Doc("particle start speed at no throttle, m/s")
        .Range(0, 100);
    t.Field("maxSpeed", &TrainExhaust::maxSpeed)
        .Doc("particle start speed added at full throttle, m/s")
        .Range(0, 100);
}

void TrainExhaust::Start() {
    // Looked up once: if another vehicle becomes active later, this smoke stays with the engine
    // found here.
    if (!train) train = Kel_SceneManager::Instance().activePlayerVehicle.Get();
    if (!train || !particle)
        engine::Log::Info("TrainExhaust on " + GetName() + " has no engine or emitter; no smoke");
}

void TrainExhaust::Update() {
    TrainEngineControllable* engineRef = train.Get();
    engine::ParticleSystem* emitter = particle.Get();
    // Checked every frame, so smoke begins if a missing engine or emitter is assigned after Start.
    if (!engineRef || !emitter) return;
    if (!engineRef->_engineOn) {
        emitter->emissionEnabled = false;
        return;
    }
    emitter->emissionEnabled = true;
    const float throttle = engineRef->accelerate;
    // The max values are added to the min values, not upper limits: with minEmission 5 and
    // maxEmission 20, half throttle gives 15 and full throttle 25.
    emitter->rateOverTime = minEmission + throttle * maxEmission;
    emitter->startSpeed = minSpeed + throttle * maxSpeed;
    emitter->startSize = minSize + throttle * maxSize;
}

}  // namespace trackside
