/*
 * Checks that a smoke emitter takes its rate, speed and size from an engine's throttle and stops
 * emitting once that engine is off. The exhaust reaches both through pointers, and one world frame
 * carries a change across.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/World.h"
#include "game/train/TrainEngineControllable.h"
#include "game/train/TrainExhaust.h"

namespace trackside::test {
namespace {

TEST(TrainExhaustTest, SmokeFollowsTheThrottleAndStopsWithTheEngine) {
    engine::World world;
    auto& engineObject = world.CreateObject("Engine");
    auto& train = engineObject.AddComponent<TrainEngineControllable>();
    auto& smoke = world.CreateObject("Smoke");
    auto& emitter = smoke.AddComponent<engine::ParticleSystem>();
    auto& exhaust = smoke.AddComponent<TrainExhaust>();
    exhaust.train = &train;
    exhaust.particle = &emitter;

    struct Case {
        float throttle;
        float rate, speed, size;
    };
    // The three values rise linearly: the rate is 5 + 50 x throttle, so 0.5 gives 30. The order 1,
    // 0, 0.5 shows them falling as well as rising.
    for (Case c : {Case{1.0f, 55.0f, 5.5f, 7.5f}, Case{0.0f, 5.0f, 0.5f, 2.5f},
                   Case{0.5f, 30.0f, 3.0f, 5.0f}}) {
        train.accelerate = c.throttle;
        world.Frame(0.02);
        EXPECT_TRUE(emitter.emissionEnabled);
        EXPECT_FLOAT_EQ(emitter.rateOverTime, c.rate) << c.throttle;
        EXPECT_FLOAT_EQ(emitter.startSpeed, c.speed) << c.throttle;
        EXPECT_FLOAT_EQ(emitter.startSize, c.size) << c.throttle;
    }
    train._engineOn = false;
    world.Frame(0.02);
    EXPECT_FALSE(emitter.emissionEnabled);
}

}  // namespace
}  // namespace trackside::test
