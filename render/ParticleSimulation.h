#pragma once
// The particles of the scene's emitters. They exist only here, for drawing: the game sees an
// emitter's settings and whether it plays, never its particles. Each emitter spawns
// rateOverTime particles per second of game time while it plays with emission on (a
// non-looping emitter for the first second after it starts playing), each thrown along the
// emitter's forward (+Z) in a narrow cone at startSpeed, growing from startSize to twice that
// and fading out over startLifetime. Particles live in world space: once out, they go their own
// way, so a moving emitter (a train's chimney) leaves its smoke behind. An emitter whose object
// is switched off shows nothing. The same steps give the same particles.
//
// Drawn, a particle never blinds a camera: SpriteInView caps its share of the view and thins it
// out as it comes near the lens.
#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <random>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"

namespace trackside::engine {
class ParticleSystem;
}

namespace trackside::render {

struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float startSize = 1.0f;
    glm::vec4 color{1.0f};

    float size() const { return startSize * (1.0f + age / lifetime); }
    // Fades in over the first tenth of its life, then out, quickly at first: the older, larger
    // particles are the fainter ones.
    float alpha() const;
};

// A particle as one view draws it.
struct ParticleSprite {
    float size = 0.0f;   // metres
    float alpha = 0.0f;  // 0: not drawn
};

// Above this share of the view's height a particle thins out (with the square of how far
// beyond it is); it is never drawn larger than kMaxParticleViewShare.
inline constexpr float kParticleFadeViewShare = 0.12f;
inline constexpr float kMaxParticleViewShare = 0.15f;

// `viewHeightPerMetre` is the height the view sees one metre in front of the camera (twice the
// tangent of half the vertical field of view). Particles behind the near plane are not drawn.
ParticleSprite SpriteInView(const Particle& particle, glm::vec3 cameraPosition,
                            glm::vec3 cameraForward, float viewHeightPerMetre, float nearPlane);

class ParticleSimulation {
  public:
    // More than this at once per emitter are not spawned.
    static constexpr int kMaxParticlesPerEmitter = 2000;
    static constexpr float kOneShotSeconds = 1.0f;

    // Advances by `dt` seconds of game time. `systems` are the emitters on active objects.
    void Step(const std::vector<engine::ParticleSystem*>& systems, float dt);
    // The particles of an emitter (empty when it is not known).
    const std::vector<Particle>& ParticlesOf(const engine::ParticleSystem& system) const;

  private:
    struct Emitter {
        engine::Ptr<engine::ParticleSystem> system;
        std::vector<Particle> particles;
        float pending = 0.0f;   // particles owed, below one
        float playTime = 0.0f;  // game seconds since it started playing
        bool wasPlaying = false;
        bool seen = false;
        std::minstd_rand random;
    };
    void StepEmitter(Emitter& e, const engine::ParticleSystem& system, float dt);
    void Spawn(Emitter& e, const engine::ParticleSystem& system, float dt);
    float Uniform(Emitter& e);

    std::unordered_map<const engine::ParticleSystem*, Emitter> emitters_;
    std::uint32_t nextSeed_ = 1;
    std::vector<Particle> none_;
};

}  // namespace trackside::render
