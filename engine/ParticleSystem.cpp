/*
 * Describes the emitter's settings and its Play and Stop methods by name for reflection, and keeps
 * the playing flag that those methods and Awake change.
 */
#include "engine/ParticleSystem.h"

#include "engine/Reflect.h"

namespace trackside::engine {

TRACKSIDE_TYPE(ParticleSystem, Component) {
    t.Field("playOnAwake", &ParticleSystem::playOnAwake);
    t.Field("loop", &ParticleSystem::loop);
    t.Field("emissionEnabled", &ParticleSystem::emissionEnabled);
    t.Field("rateOverTime", &ParticleSystem::rateOverTime);
    t.Field("startSpeed", &ParticleSystem::startSpeed);
    t.Field("startSize", &ParticleSystem::startSize);
    t.Field("startLifetime", &ParticleSystem::startLifetime);
    t.Field("startColor", &ParticleSystem::startColor);
    t.Method("Play", &ParticleSystem::Play);
    t.Method("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Awake() {
    // Only ever sets the flag, so a Play made before Awake holds even with playOnAwake off.
    if (playOnAwake) playing_ = true;
}

void ParticleSystem::Play() {
    playing_ = true;
}
void ParticleSystem::Stop() {
    playing_ = false;
}

}  // namespace trackside::engine
