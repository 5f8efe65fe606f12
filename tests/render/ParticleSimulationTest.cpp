#include <gtest/gtest.h>

#include <glm/geometric.hpp>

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
