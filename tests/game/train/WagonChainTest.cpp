#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "game/flow/Kel_SceneManager.h"
#include "game/train/CustomJunctionsTrain.h"
#include "spline/SplineTracerComponent.h"
#include "tests/game/train/TrainTestSupport.h"

namespace trackside::test {
namespace {

// Drives forward until the rear wagon holds the engine's stretch of the branch, checking at every
// frame the spacing and that the vehicles holding that stretch are the front of the train.
// Returns the frame at which each vehicle first held it.
std::array<int, 4> CrossJunction(TrainTrack& t, const char* branch) {
    t.engine->accelerate = 1.0f;
    std::array<int, 4> took{-1, -1, -1, -1};
    std::uint64_t branchStretch = 0;
    for (int frame = 0; frame < 60 * 40 && took[3] < 0; ++frame) {
        t.Frame();
        t.ExpectSpacing("frame " + std::to_string(frame));
        if (branchStretch == 0 && t.follower().CurrentSpline() == t.Track(branch)) {
            branchStretch = t.vehicles[0]->Segment().id;
            // At the switch the old stretch, now closed at the junction's point, is with every
            // wagon.
            for (int i = 1; i < 4; ++i)
                EXPECT_EQ(t.vehicles[i]->Segment().end, 3) << TrainTrack::kIds[i];
        }
        for (int i = 0; i < 4; ++i) {
            const bool holds = branchStretch != 0 && t.vehicles[i]->Segment().id == branchStretch;
            if (holds && took[i] < 0) took[i] = frame;
            if (i > 0 && holds) {
                EXPECT_GE(took[i - 1], 0) << TrainTrack::kIds[i] << " before the one in front";
            }
        }
    }
    return took;
}

// Runs until the condition holds (at most `seconds`); false on timeout.
template <class F>
bool RunUntil(TrainTrack& t, double seconds, F done) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
        t.Frame();
        if (done()) return true;
    }
    return false;
}

// Brakes with the throttle off down to a crawl (the brake does nothing at 0.1 or below), then
// lets go of the brake.
void Stop(TrainTrack& t) {
    t.engine->accelerate = 0.0f;
    t.engine->brake = 1.0f;
    ASSERT_TRUE(RunUntil(t, 30, [&] { return t.follower().Speed() <= 0.1f; }));
    t.engine->brake = 0.0f;
}

TEST(WagonChainTest, AThreeWagonTrainCrossesAJunctionKeepingEveryOffsetAndHandsItsStretchesDown) {
    struct Case {
        moveTracks move;
        bool leftSet;
        const char* branch;
    };
    const Case cases[] = {{moveTracks::Left, true, "trackLeft"},
                          {moveTracks::Straight, true, "trackStraight"},
                          // No left branch: the junction's default turn, straight, is taken.
                          {moveTracks::Left, false, "trackStraight"}};
    for (const Case& c : cases) {
        auto t = std::make_unique<TrainTrack>();
        if (!c.leftSet)
            t->world.FindById("junction")->GetComponent<CustomJunctionsTrain>()->Left = nullptr;
        t->engine->currentMove = c.move;
        const std::array<int, 4> took = CrossJunction(*t, c.branch);
        EXPECT_EQ(t->follower().CurrentSpline(), t->Track(c.branch)) << c.branch;
        for (int i = 1; i < 4; ++i) {
            EXPECT_GT(took[i], took[i - 1])
                << c.branch << ": " << TrainTrack::kIds[i] << " took it with the one in front";
            EXPECT_EQ(t->vehicles[i]->Tracer()->CurrentSpline(), t->Track(c.branch));
        }
    }
}

TEST(WagonChainTest, ReversingBackThroughTheJunctionIsStartedByTheRearWagonsTriggerOnly) {
    TrainTrack t;
    t.engine->currentMove = moveTracks::Left;
    engine::LogCapture log;
    CrossJunction(t, "trackLeft");
    // Well clear of the junction's trigger, then back.
    ASSERT_TRUE(RunUntil(t, 10, [&] { return t.RouteDistance(*t.vehicles[3]) > 330.0; }));
    Stop(t);
    EXPECT_EQ(log.Count("JunctionReachedBy_"), 0);  // driving forward through it does nothing

    t.engine->forwardDirection = false;
    t.engine->accelerate = 1.0f;
    bool onEnteringTrack = false;
    ASSERT_TRUE(RunUntil(t, 30, [&] {
        onEnteringTrack = t.follower().CurrentSpline() == t.Track("trackA");
        // Until the switch the engine stays on the branch; it switches the frame the rear wagon
        // tells.
        EXPECT_EQ(onEnteringTrack, log.Count("JunctionReachedBy_Wagon3") == 1);
        return onEnteringTrack;
    }));
    EXPECT_EQ(log.Count("JunctionReachedBy_"), 1);
    for (int frame = 0; frame < 120; ++frame) {
        t.Frame();
        t.ExpectSpacing("reversing on the entering track, frame " + std::to_string(frame));
    }
    for (Wagon* v : t.vehicles) EXPECT_EQ(v->Tracer()->CurrentSpline(), t.Track("trackA"));
    EXPECT_EQ(log.Count("JunctionReachedBy_"), 1);
}

TEST(WagonChainTest, OnlyTheRearVehicleOfAReversingTrainActsOnAJunctionTrigger) {
    TrainTrack t;
    t.engine->currentMove = moveTracks::Left;
    CrossJunction(t, "trackLeft");
    Stop(t);
    t.engine->forwardDirection = false;
    t.engine->accelerate = 1.0f;
    t.Frame();  // now moving backward
    engine::Collider& junction = *t.world.FindById("junction")->GetComponent<engine::Collider>();
    engine::Collider& wagon = *t.world.FindById("wagon1")->GetComponent<engine::Collider>();
    engine::LogCapture log;
    t.vehicles[2]->OnTriggerEnter(junction);  // a middle wagon
    t.vehicles[3]->OnTriggerEnter(wagon);     // the rear wagon meeting another vehicle
    EXPECT_EQ(log.Count("JunctionReachedBy_"), 0);
    EXPECT_EQ(t.follower().CurrentSpline(), t.Track("trackLeft"));
    t.vehicles[3]->OnTriggerEnter(junction);
    EXPECT_EQ(log.Count("JunctionReachedBy_Wagon3"), 1);
    EXPECT_EQ(t.follower().CurrentSpline(), t.Track("trackA"));
}

TEST(WagonChainTest, ResetTrainPosPutsTheTrainTwentyUnitsBeforeTheLastJunctionOnItsEnteringTrack) {
    for (const bool reversing : {false, true}) {
        auto t = std::make_unique<TrainTrack>();
        t->engine->currentMove = moveTracks::Left;
        CrossJunction(*t, "trackLeft");
        if (reversing) {
            Stop(*t);
            t->engine->forwardDirection = false;
            t->engine->accelerate = 1.0f;
            t->Frame();
        }
        t->engine->accelerate = 0.0f;  // the registry returns the lever to rest
        Kel_SceneManager::Instance().ResetTrainPos();

        const double junction = t->Track("trackA")->GetSpline().Length();
        EXPECT_EQ(t->follower().CurrentSpline(), t->Track("trackA")) << reversing;
        EXPECT_NEAR(t->RouteDistance(*t->vehicles[0]), junction - 20.0, 1e-6) << reversing;
        t->ExpectSpacing(reversing ? "after a reset while reversing" : "after a reset");
        EXPECT_TRUE(t->engine->_engineOn);
        EXPECT_TRUE(t->engine->CanGoBack());
        // The stop eases the speed out over 0.15 seconds.
        RunUntil(*t, 0.2, [] { return false; });
        EXPECT_EQ(t->follower().Speed(), 0.0f);
        EXPECT_LT(t->RouteDistance(*t->vehicles[0]), junction - 18.0);
    }
}

TEST(WagonChainTest, DetachingTheSecondOfThreeWagonsFreezesTheSecondAndTheThird) {
    TrainTrack t;
    t.engine->accelerate = 1.0f;
    RunUntil(t, 3, [] { return false; });
    t.vehicles[2]->DetachWagon();
    EXPECT_FALSE(t.vehicles[1]->back);
    EXPECT_EQ(t.vehicles[2]->front.Get(), t.vehicles[1]);
    const glm::vec3 second = t.vehicles[2]->transform().position();
    const glm::vec3 third = t.vehicles[3]->transform().position();
    const double firstBefore = t.RouteDistance(*t.vehicles[1]);
    RunUntil(t, 3, [] { return false; });
    EXPECT_EQ(t.vehicles[2]->transform().position(), second);
    EXPECT_EQ(t.vehicles[3]->transform().position(), third);
    EXPECT_GT(t.RouteDistance(*t.vehicles[1]), firstBefore + 10.0);
    EXPECT_NEAR(t.RouteDistance(*t.vehicles[0]) - t.RouteDistance(*t.vehicles[1]),
                t.vehicles[1]->offset, 1e-3);
}

TEST(WagonChainTest, ACouplingThatWouldCloseTheChainIntoALoopIsRefused) {
    TrainTrack t;
    engine::LogCapture log;
    t.vehicles[1]->AttachWagon(t.vehicles[3]);  // the first wagon behind the last
    EXPECT_EQ(log.Count("cannot be coupled behind Wagon3"), 1);
    EXPECT_FALSE(t.vehicles[3]->back);
    EXPECT_EQ(t.vehicles[0]->GetLastWagon(), t.vehicles[3]);
}

TEST(WagonChainTest, AWagonCoupledBehindAShortStretchWaitsAtItsEntryUntilItFits) {
    TrainTrack t;
    t.vehicles[1]->DetachWagon();  // a lone engine
    t.engine->currentMove = moveTracks::Left;
    t.engine->accelerate = 1.0f;
    ASSERT_TRUE(
        RunUntil(t, 30, [&] { return t.follower().CurrentSpline() == t.Track("trackLeft"); }));

    // A wagon that never was in a chain, coupled while the engine is only a few units past the
    // junction.
    engine::GameObject& object = t.world.CreateObject("Newcomer");
    object.AddComponent<spline::SplineTracerComponent>();
    Wagon& newcomer = object.AddComponent<Wagon>();
    newcomer.offset = 14.0f;
    newcomer.AttachWagon(t.vehicles[0]);
    const double junction = t.Track("trackA")->GetSpline().Length();
    ASSERT_LT(t.RouteDistance(*t.vehicles[0]), junction + newcomer.offset);
    while (t.RouteDistance(*t.vehicles[0]) < junction + newcomer.offset - 0.5) {
        t.Frame();
        EXPECT_EQ(newcomer.Tracer()->CurrentSpline(), t.Track("trackLeft"));
        EXPECT_NEAR(t.RouteDistance(newcomer), junction, 1e-9);
    }
    RunUntil(t, 1, [] { return false; });
    EXPECT_EQ(newcomer.Segment().id, t.vehicles[0]->Segment().id);
    EXPECT_NEAR(t.RouteDistance(*t.vehicles[0]) - t.RouteDistance(newcomer), newcomer.offset, 1e-3);
}

TEST(WagonChainTest, ABranchChoiceOutsideTheThreeIsAnErrorAtTheNodeThatTheEngineBoundaryLogs) {
    TrainTrack t;
    std::vector<std::string> errors;
    t.world.onException = [&](const std::string& message) { errors.push_back(message); };
    t.engine->currentMove = static_cast<moveTracks>(7);
    t.engine->accelerate = 1.0f;
    RunUntil(t, 30, [&] { return !errors.empty(); });
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("currentMove 7 is not Left, Right or Straight"), std::string::npos)
        << errors[0];
    // The train stays on its spline and drives on to its end.
    RunUntil(t, 5, [] { return false; });
    EXPECT_EQ(t.follower().CurrentSpline(), t.Track("trackA"));
}

}  // namespace
}  // namespace trackside::test
