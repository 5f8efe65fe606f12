/*
 * Builds sequences from tweens, waits and callbacks, steps them with a Clock and compares values,
 * counts and handle state at chosen times. A timeline has to be complete before the first Run,
 * because a sequence that has begun takes no more children. Looping, killing and completing act on
 * the whole timeline, and children follow their sequence.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "tests/tween/TweenTestSupport.h"

namespace trackside::tween {
namespace {

using test::Clock;

TEST(SequenceTest, PlaysAppendedInsertedIntervalsAndCallbacksOnTime) {
    Clock clock;
    float x = 0.0f;
    float y = 0.0f;
    int callbacks = 0;
    int completions = 0;
    SequenceHandle sequence = clock.tweens.Sequence();
    // 0: callback; 0-1: x to 1; 1-1.5: wait; 1.5: callback; 1.5-2.5: x to 3; 0.25-0.75: y to 2.
    sequence.AppendCallback([&] { ++callbacks; })
        .Append(clock.Number(x, 1.0f, 1.0f))
        .AppendInterval(0.5f)
        .AppendCallback([&] { ++callbacks; })
        .Append(clock.Number(x, 3.0f, 1.0f))
        .Insert(0.25f, clock.Number(y, 2.0f, 0.5f))
        .OnComplete([&] { ++completions; });
    struct Step {
        float time;
        float x;
        float y;
        int callbacks;
        bool active;
    };
    // The inserted y tween starts at 0.25, so y is still 0 there; at 0.5 it is halfway through its
    // 0.5 seconds and y is 1.
    const Step steps[] = {
        {0.25f, 0.25f, 0.0f, 1, true}, {0.5f, 0.5f, 1.0f, 1, true}, {1.25f, 1.0f, 2.0f, 1, true},
        {1.5f, 1.0f, 2.0f, 2, true},   {2.0f, 2.0f, 2.0f, 2, true}, {2.5f, 3.0f, 2.0f, 2, false},
    };
    for (const Step& s : steps) {
        // Step times are absolute but Run takes a duration, so the rows must stay in ascending
        // order; a negative duration would not advance the clock.
        clock.Run(s.time - clock.now);
        EXPECT_FLOAT_EQ(x, s.x) << "at " << s.time;
        EXPECT_FLOAT_EQ(y, s.y) << "at " << s.time;
        EXPECT_EQ(callbacks, s.callbacks) << "at " << s.time;
        EXPECT_EQ(sequence.IsActive(), s.active) << "at " << s.time;
    }
    EXPECT_EQ(completions, 1);
}

// A hand sweep: it moves while it is pressed and released, three times, each from the start.
TEST(SequenceTest, RestartLoopsBeginAgainFromTheStartValues) {
    Clock clock;
    float position = 5.0f;
    float scale = 1.0f;
    SequenceHandle sweep = clock.tweens.Sequence();
    sweep.Append(clock.Number(position, 10.0f, 1.0f))
        .Insert(0.0f, clock.Number(scale, 0.75f, 0.25f))
        .Insert(0.75f, clock.Number(scale, 1.0f, 0.25f));
    sweep.SetLoops(3);
    struct Step {
        float time;
        float position;
        float scale;
    };
    // A loop lasts 1 second. At 1.0 the second loop has already begun, so position is back at 5,
    // while at 3.0 no loop follows and it rests at 10.
    const Step steps[] = {{0.25f, 6.25f, 0.75f},
                          {0.75f, 8.75f, 0.75f},
                          {1.0f, 5.0f, 1.0f},
                          {1.25f, 6.25f, 0.75f},
                          {3.0f, 10.0f, 1.0f}};
    for (const Step& s : steps) {
        clock.Run(s.time - clock.now);
        EXPECT_FLOAT_EQ(position, s.position) << "at " << s.time;
        EXPECT_FLOAT_EQ(scale, s.scale) << "at " << s.time;
    }
    EXPECT_FALSE(sweep.IsActive());
}

TEST(SequenceTest, YoyoPlaysTheTimelineBackwards) {
    Clock clock;
    float x = 0.0f;
    SequenceHandle swing = clock.tweens.Sequence();
    swing.Append(clock.Number(x, 4.0f, 1.0f));
    swing.SetLoops(2, LoopType::Yoyo);
    clock.Run(0.5f);
    EXPECT_FLOAT_EQ(x, 2.0f);
    // This brings the total to 1.75, which is 0.75 into the way back: 4 * (1 - 0.75) = 1.
    clock.Run(1.25f);
    EXPECT_FLOAT_EQ(x, 1.0f);
    clock.Run(0.25f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_FALSE(swing.IsActive());
}

// A blinking lamp: up and down for ever, then stopped where it stands.
TEST(SequenceTest, EndlessSequenceRunsUntilKilledAndTakesItsChildrenAlong) {
    Clock clock;
    float brightness = 0.0f;
    TweenHandle up = clock.Number(brightness, 5.0f, 0.5f);
    TweenHandle down = clock.Number(brightness, 0.0f, 0.5f);
    SequenceHandle blink = clock.tweens.Sequence();
    blink.Append(up).Append(down);
    blink.SetLoops(-1);
    // One pass takes 1 second, so 10.25 is 0.25 into the eleventh pass, halfway up: 5 * 0.5 = 2.5.
    clock.Run(10.25f);
    EXPECT_FLOAT_EQ(brightness, 2.5f);
    // A child's handle stays active as long as its sequence can still play it, even between its
    // own turns.
    EXPECT_TRUE(up.IsActive());
    blink.Kill();
    clock.Run(1.0f);
    EXPECT_FLOAT_EQ(brightness, 2.5f);
    EXPECT_FALSE(up.IsActive());
    EXPECT_FALSE(down.IsActive());
    EXPECT_EQ(clock.tweens.ActiveCount(), 0);
}

TEST(SequenceTest, KillWithCompleteRunsTheRestOfTheTimeline) {
    Clock clock;
    float x = 0.0f;
    int callbacks = 0;
    int completions = 0;
    SequenceHandle sequence = clock.tweens.Sequence();
    sequence.Append(clock.Number(x, 1.0f, 1.0f)).AppendCallback([&] { ++callbacks; });
    sequence.OnComplete([&] { ++completions; });
    clock.Run(0.5f);
    // Half of the tween and the callback behind it are still to come; completing must run both
    // before the sequence reports completion, each once.
    sequence.Kill(true);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(completions, 1);
}

TEST(SequenceTest, LeavesOutChildrenThatCannotJoin) {
    engine::LogCapture log;
    Clock clock;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    TweenHandle moved = clock.Number(x, 1.0f, 1.0f);
    // Lets moved start on its own, which is what bars it from joining a sequence later.
    clock.Run(0.25f);
    SequenceHandle first = clock.tweens.Sequence();
    SequenceHandle second = clock.tweens.Sequence();
    TweenHandle fresh = clock.Number(y, 4.0f, 1.0f);
    // Of these three only fresh is taken: moved is already running and second is itself a
    // sequence. The third refusal comes from the next statement, where fresh already belongs to
    // first.
    first.Append(fresh).Append(moved).Append(second);
    second.Append(fresh);
    EXPECT_EQ(log.Count("Sequence child ignored"), 3);
    clock.Run(0.25f);
    // By now first has played 0.25 seconds, so its timeline is closed to new children.
    first.Append(clock.Number(z, 8.0f, 1.0f));
    EXPECT_EQ(log.Count("Sequence Append ignored"), 1);
    clock.Run(0.5f);
    // The accepted child has run 0.75 of its second, 4 * 0.75 = 3. The refused moved tween was not
    // harmed: it went on alone and reached its end after 1 second in all.
    EXPECT_FLOAT_EQ(y, 3.0f);
    EXPECT_FLOAT_EQ(x, 1.0f);
}

}  // namespace
}  // namespace trackside::tween
