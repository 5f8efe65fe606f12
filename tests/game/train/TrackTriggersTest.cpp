/*
 * Places track triggers on a moving train and checks which vehicles set them off and what they do
 * to it: a track end that stops reversing, obstacles that put the train back, and an arrival that
 * raises a channel. Every case builds a new scene, gets the train moving and then activates the
 * trigger, mostly right at the position of the vehicle under test. Uncoupled wagons are included
 * to show where coupling matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Slider.h"
#include "game/train/TrainOnEnterEvent.h"
#include "game/train/TrainUIController.h"
#include "tests/game/train/WagonScene.h"

namespace trackside::test {
namespace {

// Track A leads up to this z and track B goes on from it.
constexpr double kJunctionZ = 300.0;

TEST(TrackTriggersTest, ATrackEndStopsTheReversingTrainOnlyForACoupledVehicle) {
    struct Case {
        const char* vehicle;
        bool stops;
    };
    // The group stands uncoupled at the start of track A.
    for (const Case& c : {Case{"engine", true}, Case{"wagon1", true}, Case{"groupA", false}}) {
        SCOPED_TRACE(c.vehicle);
        auto s = std::make_unique<WagonScene>();
        s->Drive(false);
        s->Frames(64);
        // The train must be moving before the trigger appears, or the zero speed expected later
        // would prove nothing.
        ASSERT_GT(s->follower().Speed(), 1.0f);
        s->PlaceAndActivate("trackEnd", s->Z(c.vehicle));
        s->Frames(2);
        // Comparing with c.stops tests both outcomes. For groupA the train has to keep its speed,
        // its reverse direction, its permission to go back and its lever position.
        EXPECT_EQ(s->follower().Speed() == 0.0f, c.stops);
        EXPECT_EQ(s->engine().CanGoBack(), !c.stops);
        EXPECT_EQ(s->engine().forwardDirection, c.stops) << "the direction control goes to forward";
        EXPECT_EQ(s->Get<engine::Slider>("lever").value() == TrainUIController::kLeverRest,
                  c.stops);
    }
}

TEST(TrackTriggersTest, ObstaclesPutTheTrainBackOnTheTrack) {
    enum class Expect { BehindTheJunction, AtThePercent, Nothing };
    struct Case {
        const char* obstacle;
        const char* vehicle;
        Expect expect;
    };
    // The groupA rows are where the two obstacles differ: obstacleNode leaves the train alone,
    // while obstaclePercent puts it back even though the wagon is not coupled.
    const Case cases[] = {
        {"obstacleNode", "engine", Expect::BehindTheJunction},
        {"obstacleNode", "wagon1", Expect::BehindTheJunction},
        // A wagon standing uncoupled on the track is no part of the train.
        {"obstacleNode", "groupA", Expect::Nothing},
        {"obstaclePercent", "wagon1", Expect::AtThePercent},
        {"obstaclePercent", "groupA", Expect::AtThePercent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.obstacle) + " met by " + c.vehicle);
        auto s = std::make_unique<WagonScene>();
        s->Drive(true);
        // The whole train is past the junction, on track B.
        ASSERT_TRUE(s->RunUntil(20, [&] { return s->Z("wagon1") > kJunctionZ + 10.0; }));
        s->PlaceAndActivate(c.obstacle, s->Z(c.vehicle));
        s->Frame();
        switch (c.expect) {
            case Expect::BehindTheJunction:
                EXPECT_EQ(s->follower().CurrentSpline(), s->Track("trackA"));
                // 20 units before the junction is z 280, on track A again although the train had
                // passed on to track B.
                EXPECT_NEAR(s->Z("engine"), kJunctionZ - 20.0, 0.5);
                break;
            case Expect::AtThePercent:
                // A quarter of track B, which runs from z 300 to 900.
                EXPECT_EQ(s->follower().CurrentSpline(), s->Track("trackB"));
                // Track B is 600 units long, so a quarter is 150 and the engine ends up near z
                // 450.
                EXPECT_NEAR(s->Z("engine"), kJunctionZ + 150.0, 0.5);
                break;
            case Expect::Nothing:
                EXPECT_GT(s->Z("engine"), kJunctionZ + 20.0);
                // Full throttle is still on, so the train was not even stopped.
                EXPECT_EQ(s->engine().accelerate, 1.0f);
                break;
        }
        // Put back or not, the train may drive both ways with its engine on.
        EXPECT_TRUE(s->engine()._engineOn);
        EXPECT_TRUE(s->engine().CanGoBack());
    }
}

TEST(TrackTriggersTest,
     AnArrivalTriggerSwitchesItselfOffAndRunsItsCallbacksAtOnceOrOneSecondAfterStopping) {
    for (const bool toStop : {false, true}) {
        SCOPED_TRACE(toStop ? "stopping first" : "at once");
        auto s = std::make_unique<WagonScene>();
        RaiseCount arrived(s->Channel("WagonsArrived"));
        // Set while the trigger is not yet active, so the entry already finds the chosen mode.
        s->Get<TrainOnEnterEvent>("arrival").toStop = toStop;
        s->PlaceAndActivate("arrival", 170.0);
        s->Drive(true);
        ASSERT_TRUE(s->RunUntil(10, [&] { return !s->Obj("arrival").activeSelf(); }));
        // The trigger switches itself off on entry, so the end of RunUntil marks the entry time.
        const double entered = s->Now();
        EXPECT_EQ(arrived.count, toStop ? 0 : 1);
        EXPECT_EQ(s->engine()._engineOn, !toStop);
        if (toStop) {
            // Stops one frame before the full second. The callbacks must not have run by then, and
            // the frame after the loop must bring them.
            while (s->Now() + WagonScene::kFrame < entered + 1.0) {
                s->Frame();
                ASSERT_EQ(arrived.count, 0) << "at " << s->Now() - entered << " s";
            }
            s->Frame();
            EXPECT_EQ(arrived.count, 1) << "one second after the entry, from an inactive object";
            EXPECT_EQ(s->follower().Speed(), 0.0f) << "stopped over that second";
        }
        // The wagon passes where the trigger was: it fired once.
        s->Drive(true);
        // The train was stopped in one of the two modes, so it is driven on before checking that
        // the following wagon raises nothing.
        s->Frames(3 * 64);
        EXPECT_EQ(arrived.count, 1);
    }
}

}  // namespace
}  // namespace trackside::test
