/*
 * Moves, retires and spawns the particles of each emitter on the CPU, and works out how a view
 * shows one. Step matches the given systems to stored Emitter records, runs StepEmitter on each
 * and then empties the records that were not in the list. An Emitter has its own random generator,
 * so its particles do not depend on how many numbers other emitters draw.
 */
#include "render/ParticleSimulation.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "engine/ParticleSystem.h"
#include "engine/Transform.h"

namespace trackside::render {

namespace {

constexpr float kConeHalfAngle = 0.3f;  // radians

}  // namespace

float Particle::alpha() const {
    // At half its life the factor is 1 * 0.5 * 0.5, a quarter of the colour's alpha.
    const float t = age / lifetime;
    return color.a * std::min(t * 10.0f, 1.0f) * (1.0f - t) * (1.0f - t);
}

ParticleSprite SpriteInView(const Particle& particle, glm::vec3 cameraPosition,
                            glm::vec3 cameraForward, float viewHeightPerMetre, float nearPlane) {
    const float depth = glm::dot(particle.position - cameraPosition, cameraForward);
    // Written as negated comparisons so that NaN also ends in a sprite that is not drawn.
    if (!(depth > nearPlane) || !(viewHeightPerMetre > 0.0f)) return {};
    const float viewHeight = depth * viewHeightPerMetre;
    const float size = particle.size();
    const float share = size / viewHeight;
    // A particle filling 0.24 of the view is at twice the limit of 0.12, so its alpha is
    // multiplied by 0.5 * 0.5 = 0.25.
    const float thin = share > kParticleFadeViewShare
                           ? (kParticleFadeViewShare / share) * (kParticleFadeViewShare / share)
                           : 1.0f;
    return {std::min(size, kMaxParticleViewShare * viewHeight), particle.alpha() * thin};
}

float ParticleSimulation::Uniform(Emitter& e) {
    return static_cast<float>(e.random() - std::minstd_rand::min()) /
           static_cast<float>(std::minstd_rand::max() - std::minstd_rand::min());
}

void ParticleSimulation::Step(const std::vector<engine::ParticleSystem*>& systems, float dt) {
    for (auto& [key, e] : emitters_) e.seen = false;
    for (engine::ParticleSystem* system : systems) {
        auto [it, added] = emitters_.try_emplace(system);
        Emitter& e = it->second;
        if (added || e.system.Get() != system) {
            e = Emitter{};
            e.system = system;
            // Seeds follow the order in which emitters are first met, which makes a repeated run
            // repeat its particles.
            e.random.seed(nextSeed_++);
        }
        e.seen = true;
        StepEmitter(e, *system, dt);
    }
    // Emitters switched off show nothing; those that are gone are forgotten.
    std::erase_if(emitters_, [](const auto& kv) { return !kv.second.system; });
    for (auto& [key, e] : emitters_)
        if (!e.seen) {
            e.particles.clear();
            e.wasPlaying = false;
        }
}

void ParticleSimulation::StepEmitter(Emitter& e, const engine::ParticleSystem& system, float dt) {
    // Existing particles move before any are spawned, since Spawn already gives a new one its
    // share of this step.
    for (Particle& p : e.particles) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(e.particles, [](const Particle& p) { return p.age >= p.lifetime; });

    const bool playing = system.isPlaying();
    if (playing && !e.wasPlaying) e.playTime = 0.0f;
    e.wasPlaying = playing;
    if (!playing) {
        e.pending = 0.0f;
        return;
    }
    e.playTime += dt;
    const bool emitting = system.emissionEnabled &&
                          (system.loop || e.playTime <= kOneShotSeconds) &&
                          system.rateOverTime > 0.0f && system.startLifetime > 0.0f &&
                          std::isfinite(system.rateOverTime);
    if (!emitting) {
        e.pending = 0.0f;
        return;
    }
    // A rate of 10 with a lifetime of 2 s reserves 20 + 8 = 28 places. The cap is applied before
    // the cast, so a huge product cannot overflow it.
    const auto wanted = static_cast<size_t>(std::min<float>(
        kMaxParticlesPerEmitter, std::ceil(system.rateOverTime * system.startLifetime) + 8.0f));
    if (e.particles.capacity() < wanted) e.particles.reserve(wanted);
    // At 30 per second a step of 0.05 s owes 1.5 particles: one is born and 0.5 carries over.
    e.pending += system.rateOverTime * dt;
    while (e.pending >= 1.0f) {
        e.pending -= 1.0f;
        // At the cap the owed particle is dropped, not saved up for a later burst.
        if (e.particles.size() < static_cast<size_t>(kMaxParticlesPerEmitter)) Spawn(e, system, dt);
    }
}

// Born at a random moment of the step, so that a step's particles do not clump.
void ParticleSimulation::Spawn(Emitter& e, const engine::ParticleSystem& system, float dt) {
    const engine::Transform& t = system.transform();
    const float turn = 2.0f * std::numbers::pi_v<float> * Uniform(e);
    // The square root spreads directions evenly over the cone's cross-section; without it they
    // would crowd around the axis.
    const float tilt = kConeHalfAngle * std::sqrt(Uniform(e));
    const glm::vec3 local(std::sin(tilt) * std::cos(turn), std::sin(tilt) * std::sin(turn),
                          std::cos(tilt));
    Particle p;
    p.position = t.position();
    p.velocity = t.TransformDirection(local) * system.startSpeed;
    p.lifetime = system.startLifetime;
    p.startSize = system.startSize;
    p.color = system.startColor;
    p.age = Uniform(e) * dt;
    p.position += p.velocity * p.age;
    e.particles.push_back(p);
}

const std::vector<Particle>& ParticleSimulation::ParticlesOf(
    const engine::ParticleSystem& system) const {
    auto it = emitters_.find(&system);
    return it == emitters_.end() ? none_ : it->second.particles;
}

}  // namespace trackside::render
