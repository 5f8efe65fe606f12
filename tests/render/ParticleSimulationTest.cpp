#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "render/ParticleSimulation.h"

namespace trackside::test {
namespace {

constexpr float kStep = 0.02f;

class ParticleSimulationTest : public ::testing::Test {
  protected:
    ParticleSimulationTest() {
        engine::GameObject& o = world.CreateObject("Chimney");
        o.transform().SetPosition({1, 2, 3});
        o.transform().SetEulerAngles({-90, 0, 0});  // forward is up
        emitter = &o.AddComponent<engine::ParticleSystem>();
        emitter->rateOverTime = 10.0f;
        emitter->startLifetime = 2.0f;
        emitter->startSpeed = 4.0f;
        systems = {emitter};
    }
    void Run(float seconds, std::vector<engine::ParticleSystem*>* list = nullptr) {
        for (float t = 0; t < seconds - 1e-4f; t += kStep)
            simulation.Step(list ? *list : systems, kStep);
    }
    size_t Count() const { return simulation.ParticlesOf(*emitter).size(); }

    engine::World world;
    engine::ParticleSystem* emitter = nullptr;
    std::vector<engine::ParticleSystem*> systems;
    render::ParticleSimulation simulation;
};

TEST_F(ParticleSimulationTest, APlayingEmitterSpawnsAtItsRateAlongItsForwardAndParticlesAgeOut) {
    Run(1.0f);
    EXPECT_NEAR(static_cast<float>(Count()), 10.0f, 1.0f);
    for (const render::Particle& p : simulation.ParticlesOf(*emitter)) {
        const glm::vec3 direction = glm::normalize(p.velocity);
        EXPECT_GT(direction.y, 0.9f);  // within the narrow cone about up
        EXPECT_NEAR(glm::length(p.velocity), 4.0f, 1e-4f);
        EXPECT_GT(p.position.y, 2.0f - 1e-4f);
    }
    Run(3.0f);
    // Spawning and dying balance at rate times lifetime.
    EXPECT_NEAR(static_cast<float>(Count()), 20.0f, 1.5f);

    emitter->Stop();
    Run(1.0f);
    EXPECT_GT(Count(), 0u);  // what is out stays out until it dies
    Run(1.1f);
    EXPECT_EQ(Count(), 0u);
}

TEST_F(ParticleSimulationTest, EmissionSwitchesAndNonLoopingBurstsAndTheCap) {
    emitter->emissionEnabled = false;
    Run(1.0f);
    EXPECT_EQ(Count(), 0u);

    // A non-looping emitter emits for the first second after it starts playing.
    emitter->emissionEnabled = true;
    emitter->loop = false;
    emitter->startLifetime = 10.0f;
    emitter->Stop();
    Run(kStep);
    emitter->Play();
    Run(3.0f);
    const size_t burst = Count();
    EXPECT_NEAR(static_cast<float>(burst), 10.0f, 1.0f);
    // Playing again is another burst.
    emitter->Stop();
    Run(0.1f);
    emitter->Play();
    Run(1.5f);
    EXPECT_EQ(Count(), 2 * burst);

    emitter->loop = true;
    emitter->rateOverTime = 1e6f;
    Run(0.1f);
    EXPECT_EQ(Count(), static_cast<size_t>(render::ParticleSimulation::kMaxParticlesPerEmitter));
}

TEST_F(ParticleSimulationTest, AMovingEmitterLeavesItsParticlesBehindAndTheOldOnesAreFainter) {
    // A chimney on a train running at 20 m/s along +Z.
    engine::Transform& chimney = emitter->transform();
    for (int i = 1; i <= 50; ++i) {
        chimney.SetPosition({1, 2, 3 + 20.0f * kStep * static_cast<float>(i)});
        simulation.Step(systems, kStep);
    }
    const auto& particles = simulation.ParticlesOf(*emitter);
    ASSERT_GT(particles.size(), 5u);
    const render::Particle* oldest = &particles.front();
    const render::Particle* youngest = &particles.front();
    for (const render::Particle& p : particles) {
        // Born where the chimney was, drifting at most the cone's sideways share of 4 m/s.
        const float bornAt = 3.0f + 20.0f * (1.0f - p.age);
        EXPECT_NEAR(p.position.z, bornAt, 4.0f * 0.3f * p.age + 0.5f);
        if (p.age > oldest->age) oldest = &p;
        if (p.age < youngest->age && p.age > 0.1f * p.lifetime) youngest = &p;
    }
    EXPECT_LT(oldest->position.z, 6.0f);  // left far behind the chimney, now at z 23
    EXPECT_LT(oldest->alpha(), youngest->alpha());
}

// However near the lens a puff comes, it covers at most a small share of the view, and the
// nearer it is the fainter it is drawn; far away it is drawn as simulated.
TEST(ParticleSpriteTest, APuffNeverCoversMuchOfTheViewAndThinsOutNearTheLens) {
    render::Particle puff;
    puff.startSize = 4.0f;
    puff.lifetime = 2.0f;
    puff.age = 0.4f;
    const float perMetre = 2.0f * std::tan(glm::radians(30.0f));
    const glm::vec3 camera(0.0f), forward(0, 0, 1);
    float lastAlpha = 0.0f;
    for (float depth = 0.35f; depth < 200.0f; depth *= 1.25f) {
        puff.position = {0.5f, -0.3f, depth};
        const render::ParticleSprite s =
            render::SpriteInView(puff, camera, forward, perMetre, 0.3f);
        const float share = s.size / (depth * perMetre);
        EXPECT_LE(share, render::kMaxParticleViewShare + 1e-5f) << "at " << depth;
        // What it can whiten: its opacity times its square share of the view's height.
        EXPECT_LE(s.alpha * share * share, 0.02f) << "at " << depth;
        EXPECT_GE(s.alpha, lastAlpha - 1e-6f) << "at " << depth;
        lastAlpha = s.alpha;
    }
    EXPECT_FLOAT_EQ(lastAlpha, puff.alpha());
    puff.position = {0, 0, 50};
    EXPECT_FLOAT_EQ(render::SpriteInView(puff, camera, forward, perMetre, 0.3f).size, puff.size());
    for (const float depth : {0.2f, -3.0f}) {  // inside the near plane, behind the camera
        puff.position = {0, 0, depth};
        EXPECT_EQ(render::SpriteInView(puff, camera, forward, perMetre, 0.3f).alpha, 0.0f);
    }
}

TEST_F(ParticleSimulationTest, SwitchedOffEmittersShowNothingAndRunsRepeat) {
    Run(1.0f);
    ASSERT_GT(Count(), 0u);
    std::vector<engine::ParticleSystem*> none;
    Run(kStep, &none);
    EXPECT_EQ(Count(), 0u);

    render::ParticleSimulation other;
    render::ParticleSimulation again;
    for (int i = 0; i < 50; ++i) {
        other.Step(systems, kStep);
        again.Step(systems, kStep);
    }
    const auto& a = other.ParticlesOf(*emitter);
    const auto& b = again.ParticlesOf(*emitter);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, b[i].position);
}

}  // namespace
}  // namespace trackside::test
