/*
 * Covers single tweens: which update and clock drive them, how loops, delay, ease and From shape
 * the value, and how they end. Most cases make a fresh Clock, start a linear tween from 0 to 1
 * over one second and run it for a given time, so the expected value is simply the progress made.
 * The last test repeats the halfway check for vectors, colours and rotations.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "tests/tween/TweenTestSupport.h"

namespace trackside::tween {
namespace {

using test::Clock;

TEST(TweenTest, RunsOnItsOwnPhaseAndClock) {
    struct Case {
        UpdateKind kind;
        TimeKind time;
        UpdateKind phase;
        float gameDelta;
        float realDelta;
        float expected;
    };
    // A game delta of 0 with a real delta of 0.5 is a frame with the time scale at 0.
    const Case cases[] = {
        {UpdateKind::Normal, TimeKind::Game, UpdateKind::Normal, 0.0f, 0.5f, 0.0f},
        {UpdateKind::Normal, TimeKind::Real, UpdateKind::Normal, 0.0f, 0.5f, 0.5f},
        {UpdateKind::Normal, TimeKind::Game, UpdateKind::Normal, 0.25f, 0.5f, 0.25f},
        {UpdateKind::Late, TimeKind::Real, UpdateKind::Normal, 0.5f, 0.5f, 0.0f},
        {UpdateKind::Late, TimeKind::Real, UpdateKind::Late, 0.0f, 0.5f, 0.5f},
        {UpdateKind::Normal, TimeKind::Game, UpdateKind::Late, 0.5f, 0.5f, 0.0f},
    };
    for (const Case& c : cases) {
        Clock clock;
        float value = 0.0f;
        clock.Number(value, 1.0f, 1.0f).SetUpdate(c.kind, c.time);
        clock.tweens.Update(c.phase, c.gameDelta, c.realDelta);
        EXPECT_FLOAT_EQ(value, c.expected)
            << int(c.kind) << int(c.time) << " in phase " << int(c.phase);
    }
}

TEST(TweenTest, LoopsRestartOrGoBackAndForth) {
    struct Case {
        LoopType type;
        int loops;
        Ease ease;
        float time;
        float expected;
        bool active;
    };
    // On odd passes, counted from 0, a yoyo runs backwards: at 101.25 it is 0.25 into pass 101, so
    // 1 - 0.25 = 0.75. With InOutQuad that same progress of 0.75 is eased to 0.875. After an even
    // number of yoyo loops the value rests at its start, after an odd number at its end.
    const Case cases[] = {
        {LoopType::Restart, 2, Ease::Linear, 0.5f, 0.5f, true},
        {LoopType::Restart, 2, Ease::Linear, 1.25f, 0.25f, true},
        {LoopType::Restart, 2, Ease::Linear, 2.0f, 1.0f, false},
        {LoopType::Yoyo, 2, Ease::Linear, 1.25f, 0.75f, true},
        {LoopType::Yoyo, 2, Ease::Linear, 2.0f, 0.0f, false},
        {LoopType::Yoyo, 3, Ease::Linear, 3.0f, 1.0f, false},
        {LoopType::Restart, -1, Ease::Linear, 100.25f, 0.25f, true},
        {LoopType::Yoyo, -1, Ease::Linear, 101.25f, 0.75f, true},
        // The ease applies to each pass, mirrored on the way back.
        {LoopType::Yoyo, -1, Ease::InOutQuad, 1.25f, 0.875f, true},
    };
    for (const Case& c : cases) {
        Clock clock;
        float value = 0.0f;
        int completions = 0;
        TweenHandle tween = clock.Number(value, 1.0f, 1.0f);
        tween.SetLoops(c.loops, c.type).SetEase(c.ease).OnComplete([&] { ++completions; });
        clock.Run(c.time);
        EXPECT_NEAR(value, c.expected, 1e-4f) << c.loops << " loops at " << c.time;
        EXPECT_EQ(tween.IsActive(), c.active) << c.loops << " loops at " << c.time;
        // OnComplete fires when the last loop ends, so an endless tween that is still running has
        // not fired it.
        EXPECT_EQ(completions, c.active ? 0 : 1) << c.loops << " loops at " << c.time;
    }
}

TEST(TweenTest, TakesItsStartWhenTheDelayEnds) {
    Clock clock;
    float value = 5.0f;
    clock.Number(value, 10.0f, 1.0f).SetDelay(1.0f);
    clock.Run(0.5f);
    EXPECT_EQ(value, 5.0f);
    // Changed from outside during the delay. The tween must read its start value only when the
    // delay is over: from 7 to 10 the halfway value is 8.5, while a start of 5 would give 7.5.
    value = 7.0f;
    clock.Run(1.0f);
    EXPECT_FLOAT_EQ(value, 8.5f);
}

TEST(TweenTest, ValueTweensEaseOutByDefault) {
    Clock clock;
    float value = 0.0f;
    // Calls To directly because Clock::Number sets a linear ease, which would hide the default.
    // OutQuad at 0.5 gives 0.75.
    clock.tweens.To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    clock.Run(0.5f);
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST(TweenTest, FromAppliesTheEndAtOnceAndPlaysBackToThePresentValue) {
    Clock clock;
    float value = 2.0f;
    int completions = 0;
    clock.Number(value, 10.0f, 1.0f).From().OnComplete([&] { ++completions; });
    // No update has run yet: From itself writes the end value, after the present value 2 has been
    // kept as the goal.
    EXPECT_EQ(value, 10.0f);
    clock.Run(0.5f);
    // Halfway from 10 back to 2.
    EXPECT_FLOAT_EQ(value, 6.0f);
    clock.Run(0.5f);
    EXPECT_EQ(value, 2.0f);
    EXPECT_EQ(completions, 1);
}

TEST(TweenTest, KillStopsWhereItStandsOrCompletes) {
    struct Case {
        int loops;
        float time;
        bool complete;
        float expected;
        int completions;
    };
    const Case cases[] = {
        {1, 0.25f, false, 0.25f, 0},
        {1, 0.25f, true, 1.0f, 1},
        // An endless yoyo on its way back completes at its end value.
        {-1, 1.25f, true, 1.0f, 1},
    };
    for (const Case& c : cases) {
        Clock clock;
        float value = 0.0f;
        int completions = 0;
        TweenHandle tween = clock.Number(value, 1.0f, 1.0f);
        // Yoyo makes no difference to the rows with one loop, as there is no second pass to turn
        // back.
        tween.SetLoops(c.loops, LoopType::Yoyo).OnComplete([&] { ++completions; });
        clock.Run(c.time);
        tween.Kill(c.complete);
        // Runs on after the kill to show that a stopped tween makes no further writes; the first
        // row stays at 0.25.
        clock.Run(1.0f);
        EXPECT_FLOAT_EQ(value, c.expected) << c.complete;
        EXPECT_EQ(completions, c.completions) << c.complete;
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(clock.tweens.ActiveCount(), 0);
    }
}

TEST(TweenTest, TweensVectorsColoursAndRotations) {
    Clock clock;
    glm::vec3 position(0.0f);
    glm::vec4 colour(0.0f, 0.0f, 0.0f, 1.0f);
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    glm::quat rotation = glm::angleAxis(glm::radians(170.0f), up);
    clock.tweens
        .To([&] { return position; }, [&](const glm::vec3& v) { position = v; },
            glm::vec3(2.0f, 4.0f, 6.0f), 1.0f)
        .SetEase(Ease::Linear);
    clock.tweens
        .To([&] { return colour; }, [&](const glm::vec4& v) { colour = v; },
            glm::vec4(1.0f, 0.5f, 0.0f, 0.0f), 1.0f)
        .SetEase(Ease::Linear);
    // From 170 to 190 degrees the short way passes 180, not 0.
    clock.tweens
        .To([&] { return rotation; }, [&](const glm::quat& q) { rotation = q; },
            glm::angleAxis(glm::radians(-170.0f), up), 1.0f)
        .SetEase(Ease::Linear);
    clock.Run(0.5f);
    EXPECT_NEAR(glm::distance(position, glm::vec3(1.0f, 2.0f, 3.0f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(colour, glm::vec4(0.5f, 0.25f, 0.0f, 0.5f)), 0.0f, 1e-5f);
    // Compares a turned vector, not the quaternion, since q and -q are the same rotation. A half
    // turn about y takes +z to -z; the long way round would pass 0 degrees and leave +z where it
    // is.
    const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(glm::distance(forward, glm::vec3(0.0f, 0.0f, -1.0f)), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace trackside::tween
