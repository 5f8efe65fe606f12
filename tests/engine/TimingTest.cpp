/*
 * Feeds a World frames of chosen length and checks which delayed calls, coroutines and fixed steps
 * have run by then. The tests need no sleeping: real time is the sum of the lengths passed to
 * Frame, and game time is each length multiplied by the time scale. The fixture's Probe issues the
 * calls and starts the routines, and its ping count or a captured counter shows how far they got.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/World.h"
#include "tests/engine/EngineTestTypes.h"

namespace trackside::test {
namespace {

using engine::World;

// Adds a half before truncating, so a quotient that lands just under 35 still gives 35 frames and
// not 34.
void RunFor(World& w, double seconds, double frame = 0.01) {
    const int frames = static_cast<int>(seconds / frame + 0.5);
    for (int i = 0; i < frames; ++i) w.Frame(frame);
}

class TimingTest : public ::testing::Test {
  protected:
    World world;
    // Initialised from world, so it has to stay declared after it.
    Probe& probe = world.CreateObject("P").AddComponent<Probe>();
};

TEST_F(TimingTest, CallsByNameRunOnGameTimeAndStandStillAtTimeScaleZero) {
    probe.Invoke("Ping", 1.0f);
    EXPECT_TRUE(probe.IsInvoking("Ping"));
    RunFor(world, 0.5);
    world.SetTimeScale(0.0f);
    RunFor(world, 3.0);
    EXPECT_EQ(probe.pings, 0);
    world.SetTimeScale(1.0f);
    // 0.5 s before the pause and 0.55 s after it make 1.05 s of game time, just past the 1 s
    // delay. The 3 s at scale 0 add nothing.
    RunFor(world, 0.55);
    EXPECT_EQ(probe.pings, 1);
    EXPECT_FALSE(probe.IsInvoking());
}

TEST_F(TimingTest, CallsSurviveDeactivationAndDieWithCancelOrDestruction) {
    probe.Invoke("Ping", 0.1f);
    probe.gameObject().SetActive(false);
    RunFor(world, 0.2);
    EXPECT_EQ(probe.pings, 1);

    probe.gameObject().SetActive(true);
    probe.InvokeRepeating("Ping", 0.1f, 0.1f);
    // Repeats fall at 0.1, 0.2 and 0.3 s, three on top of the earlier ping. Stopping halfway to
    // 0.4 keeps rounding from adding or losing one.
    RunFor(world, 0.35);
    EXPECT_EQ(probe.pings, 4);
    probe.CancelInvoke();
    RunFor(world, 0.5);
    EXPECT_EQ(probe.pings, 4);

    auto& other = world.CreateObject("O").AddComponent<Probe>();
    other.Invoke("Ping", 0.1f);
    world.Destroy(&other.gameObject());
    RunFor(world, 0.5);  // no crash, nothing runs
}

TEST_F(TimingTest, UnknownMethodIsLoggedNotScheduled) {
    probe.Invoke("Nope", 0.1f);
    EXPECT_FALSE(probe.IsInvoking());
}

// The reference is kept in the suspended coroutine, so the caller's variable must outlive the last
// resumption.
engine::Routine GameAndRealWaits(int& stage) {
    stage = 1;
    co_await engine::WaitForSeconds{1.0f};
    stage = 2;
    co_await engine::WaitForSecondsRealtime{1.0f};
    stage = 3;
    co_await engine::NextFrame{};
    stage = 4;
}

TEST_F(TimingTest, RoutinesWaitOnGameTimeOrRealTime) {
    int stage = 0;
    probe.StartCoroutine(GameAndRealWaits(stage));
    EXPECT_EQ(stage, 1);  // runs to its first wait at once
    world.SetTimeScale(0.0f);
    RunFor(world, 2.0);
    EXPECT_EQ(stage, 1);
    world.SetTimeScale(1.0f);
    RunFor(world, 1.01);
    EXPECT_EQ(stage, 2);
    world.SetTimeScale(0.0f);
    int frames = 0;
    // The limit of 200 frames ends the loop even if the wait does not.
    while (stage == 2 && frames < 200) {  // real time runs at time scale 0
        world.Frame(0.01);
        ++frames;
    }
    EXPECT_NEAR(frames, 100, 1);
    EXPECT_EQ(stage, 3);
    world.Frame(0.01);
    EXPECT_EQ(stage, 4);
}

engine::Routine Forever(int& ticks) {
    for (;;) {
        // Counts before waiting, so starting the routine already makes one tick.
        ++ticks;
        co_await engine::NextFrame{};
    }
}

TEST_F(TimingTest, RoutinesStopOnDeactivationAndOnStopAll) {
    int a = 0, b = 0;
    probe.StartCoroutine(Forever(a));
    RunFor(world, 0.05);
    probe.gameObject().SetActive(false);
    // Reactivating must leave this count as it is: deactivation ends a routine, it does not pause
    // it.
    const int atStop = a;
    probe.gameObject().SetActive(true);
    RunFor(world, 0.05);
    EXPECT_EQ(a, atStop);

    probe.StartCoroutine(Forever(b));
    probe.StopAllCoroutines();
    RunFor(world, 0.05);
    EXPECT_EQ(b, 1);
}

engine::Routine Throws() {
    // The wait moves the throw out of StartCoroutine and into a later frame of the world.
    co_await engine::NextFrame{};
    throw std::runtime_error("routine failed");
}

TEST_F(TimingTest, RoutineExceptionsAreCaughtAtTheBoundary) {
    std::vector<std::string> errors;
    world.onException = [&](const std::string& m) { errors.push_back(m); };
    probe.StartCoroutine(Throws());
    RunFor(world, 0.05);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("routine failed"), std::string::npos);
}

TEST_F(TimingTest, FixedStepsFollowGameTime) {
    int steps = 0;
    world.AddPhaseHook(engine::FramePhase::FixedStep, [&] { ++steps; });
    RunFor(world, 1.0, 1.0 / 60);
    // One second holds 50 steps of 0.02 s, fewer than its 60 frames, so some frames run no step.
    EXPECT_EQ(steps, 50);
    world.SetTimeScale(0.0f);
    RunFor(world, 1.0, 1.0 / 60);
    EXPECT_EQ(steps, 50);
}

// A huge time scale or a stalled frame must not run physics without end: the steps of one
// frame are capped, the rest of its time is dropped and counted, and the next frame is normal.
TEST_F(TimingTest, FixedStepsPerFrameAreCappedAndTheTimeScaleIsBounded) {
    int steps = 0;
    world.AddPhaseHook(engine::FramePhase::FixedStep, [&] { ++steps; });
    world.SetTimeScale(1e30f);
    EXPECT_EQ(world.time().timeScale, World::kMaxTimeScale);
    world.SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(world.time().timeScale, World::kMaxTimeScale) << "NaN leaves the scale as it was";
    world.SetTimeScale(-3.0f);
    EXPECT_EQ(world.time().timeScale, 0.0f);

    world.SetTimeScale(World::kMaxTimeScale);
    world.Frame(1.0);
    EXPECT_EQ(steps, World::kMaxFixedStepsPerFrame);
    // One real second at the top scale is kMaxTimeScale game seconds; what the capped steps do not
    // use up is dropped.
    EXPECT_NEAR(world.time().droppedFixedTime,
                World::kMaxTimeScale - World::kMaxFixedStepsPerFrame * 0.02, 1e-3);
    world.SetTimeScale(1.0f);
    steps = 0;
    world.Frame(0.1);
    // 0.1 s is five steps of 0.02 s. Dropped time that leaked into this frame would add more.
    EXPECT_EQ(steps, 5);
}

}  // namespace
}  // namespace trackside::test
