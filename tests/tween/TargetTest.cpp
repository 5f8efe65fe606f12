/*
 * Checks how tweens are tied to targets and what ends them: KillAll, an expired lifetime, a
 * completion callback, a lost manager or a throwing setter. A target is an address used for
 * lookup, optionally with a separate lifetime object that tells whether it still exists. Handles
 * may outlive their tweens, and then their calls have no effect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/Log.h"
#include "tests/tween/TweenTestSupport.h"

namespace trackside::tween {
namespace {

using test::Clock;

TEST(TargetTest, KillAllStopsEveryTweenOnTheTargetOnly) {
    for (bool complete : {false, true}) {
        Clock clock;
        // Both hold 0, so only their addresses tell the two targets apart.
        const int hand = 0;
        const int other = 0;
        float a = 0.0f;
        float b = 0.0f;
        float c = 0.0f;
        float d = 0.0f;
        int completions = 0;
        const auto count = [&] { ++completions; };
        clock.Number(a, 1.0f, 1.0f).SetTarget(&hand).OnComplete(count);
        clock.Number(b, 1.0f, 1.0f).SetTarget(&hand).OnComplete(count);
        // A sequence counts as on the target of any of its children.
        SequenceHandle sequence = clock.tweens.Sequence();
        sequence.Append(clock.Number(c, 1.0f, 1.0f).SetTarget(&hand)).OnComplete(count);
        TweenHandle elsewhere = clock.Number(d, 1.0f, 1.0f).SetTarget(&other);
        clock.Run(0.5f);

        // Three are counted: two plain tweens and the sequence. The sequence's child is not
        // counted on its own, although it is the child that carries the target.
        EXPECT_EQ(clock.tweens.KillAll(&hand, complete), 3);
        const float expected = complete ? 1.0f : 0.5f;
        EXPECT_FLOAT_EQ(a, expected) << complete;
        EXPECT_FLOAT_EQ(b, expected) << complete;
        EXPECT_FLOAT_EQ(c, expected) << complete;
        EXPECT_EQ(completions, complete ? 3 : 0);
        EXPECT_FALSE(sequence.IsActive());
        EXPECT_TRUE(elsewhere.IsActive());
        // Everything on the target is gone after the first call, so a second finds nothing and
        // fires no further completion.
        EXPECT_EQ(clock.tweens.KillAll(&hand, complete), 0);
    }
}

TEST(TargetTest, TweenOfADestroyedTargetDiesQuietly) {
    engine::LogCapture log;
    Clock clock;
    auto life = std::make_shared<int>(0);
    const int target = 0;
    int writes = 0;
    int completions = 0;
    // The setter only counts, so one 0.25-second step of the clock shows up as exactly one write.
    TweenHandle tween = clock.tweens.To([] { return 0.0f; }, [&](float) { ++writes; }, 1.0f, 1.0f);
    tween.SetTarget(&target, life).OnComplete([&] { ++completions; });
    clock.Run(0.25f);
    EXPECT_EQ(writes, 1);

    // Drops the last owner. The tween must not hold a strong reference of its own, or the target
    // would never count as destroyed.
    life.reset();
    clock.Run(0.25f);
    // Even a completing kill may not touch a destroyed target: no final write and no OnComplete.
    tween.Kill(true);
    clock.Run(1.0f);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(clock.tweens.ActiveCount(), 0);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(TargetTest, SequenceGoesOnWithoutAChildWhoseTargetIsGone) {
    Clock clock;
    float gone = 0.0f;
    float kept = 0.0f;
    // The temporary shared_ptr is the sole owner and goes at the end of this statement, so the
    // pointer has expired before the tween sees it.
    std::weak_ptr<void> expired = std::make_shared<int>(0);
    SequenceHandle sequence = clock.tweens.Sequence();
    sequence.Append(clock.Number(gone, 1.0f, 1.0f).SetTarget(&gone, expired))
        .Append(clock.Number(kept, 1.0f, 1.0f));
    // Two seconds cover both children in turn, so the sequence has to reach its end although the
    // first child never writes.
    clock.Run(2.0f);
    EXPECT_EQ(gone, 0.0f);
    EXPECT_EQ(kept, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
}

// Hiding a hand completes its tweens; the completion of one hides the hand again and starts a
// new idle tween on it.
TEST(TargetTest, CompletionCallbacksMayKillAndStartTweensOnTheSameTarget) {
    Clock clock;
    const int hand = 0;
    float move = 0.0f;
    float idle = 0.0f;
    float next = 0.0f;
    int moveCompletions = 0;
    int idleCompletions = 0;
    TweenHandle started;
    SequenceHandle sweep = clock.tweens.Sequence();
    sweep.Append(clock.Number(move, 1.0f, 1.0f)).SetTarget(&hand);
    sweep.OnComplete([&] {
        ++moveCompletions;
        // Runs inside the outer KillAll on the same target. The sweep is already completing, so it
        // must not complete again, and the idle tween may be completed by either call but only
        // once.
        clock.tweens.KillAll(&hand, true);
        // Created while the outer KillAll is still at work, yet it must survive: only tweens that
        // existed when that call began are to be killed.
        started = clock.Number(next, 1.0f, 1.0f).SetTarget(&hand);
    });
    clock.Number(idle, 1.0f, 1.0f).SetTarget(&hand).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
        ++idleCompletions;
    });
    clock.Run(0.5f);

    clock.tweens.KillAll(&hand, true);
    EXPECT_EQ(moveCompletions, 1);
    EXPECT_EQ(idleCompletions, 1);
    EXPECT_EQ(move, 1.0f);
    EXPECT_EQ(idle, 1.0f);
    EXPECT_TRUE(started.IsActive());
    clock.Run(0.5f);
    EXPECT_FLOAT_EQ(next, 0.5f);
}

TEST(TargetTest, TweenStartedByACompletionMovesFromTheNextUpdate) {
    Clock clock;
    float x = 0.0f;
    // The second tween is created during the update that finishes the first. It takes no share of
    // that step, so x stays at 1, then goes halfway from 1 to 3 in the next half second.
    clock.Number(x, 1.0f, 1.0f).OnComplete([&] { clock.Number(x, 3.0f, 1.0f); });
    clock.Run(1.0f);
    EXPECT_EQ(x, 1.0f);
    clock.Run(0.5f);
    EXPECT_FLOAT_EQ(x, 2.0f);
}

TEST(TargetTest, HandlesOfDeadTweensAndManagersDoNothing) {
    float x = 0.0f;
    TweenHandle empty;
    empty.SetLoops(3).SetEase(Ease::InQuad).OnComplete([] {}).Kill(true);
    EXPECT_FALSE(empty.IsActive());

    TweenHandle orphan;
    {
        Clock clock;
        TweenHandle done = clock.Number(x, 1.0f, 1.0f);
        clock.Run(1.0f);
        done.Kill(true);
        done.SetDelay(1.0f);
        EXPECT_FALSE(done.IsActive());
        // This handle outlives the manager, which is destroyed with the clock at the end of the
        // block.
        orphan = clock.Number(x, 5.0f, 1.0f);
    }
    orphan.Kill(true);
    EXPECT_FALSE(orphan.IsActive());
    // The value left by the finished tween; completing the orphan did not move x to 5.
    EXPECT_EQ(x, 1.0f);
}

TEST(TargetTest, ExceptionInASetterStopsOnlyThatTween) {
    engine::LogCapture log;
    Clock clock;
    float x = 0.0f;
    TweenHandle failing = clock.tweens.To(
        [] { return 0.0f; }, [](float) { throw std::runtime_error("label is gone"); }, 1.0f, 1.0f);
    clock.Number(x, 1.0f, 1.0f);
    clock.Run(0.5f);
    EXPECT_FALSE(failing.IsActive());
    EXPECT_FLOAT_EQ(x, 0.5f);
    // Two steps were run but one line was logged, because the tween is stopped at the first throw.
    // The other tween still got both steps.
    EXPECT_EQ(log.Count("Tween stopped by an exception in its callback: label is gone"), 1);
}

TEST(TargetTest, TweenWithoutASetterIsInertWithOneLine) {
    engine::LogCapture log;
    Clock clock;
    // A missing setter is refused at creation, so the handle is dead from the start and no update
    // is needed to find out.
    TweenHandle tween = clock.tweens.To([] { return 0.0f; }, nullptr, 1.0f, 1.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(clock.tweens.ActiveCount(), 0);
    EXPECT_EQ(log.Count("Number tween without a getter or setter"), 1);
}

}  // namespace
}  // namespace trackside::tween
