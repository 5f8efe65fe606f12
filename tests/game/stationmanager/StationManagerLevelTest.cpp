// Self-running trains in the small yard: when a level is complete, what junction markers and
// signals do to the trains, and when two trains touching fail the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/Transform.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/stationmanager/JunctionSwitch.h"
#include "game/stationmanager/StationManagerTrainDivert.h"
#include "game/stationmanager/StationManagerTrainStop.h"
#include "tests/game/stationmanager/YardFixture.h"
#include "touch/Touch.h"

namespace trackside::test {
namespace {

using GameState = StationManagerGameController::GameState;

class StationManagerLevelTest : public YardFixture {
  protected:
    void Tap(const char* id) { world.Service<touch::Touch>().Select(*world.FindById(id)); }
    glm::vec4 ColourOf(const char* id) { return Get<engine::MeshRenderer>(id)->material->color; }
    float TiltOf(const char* id) { return world.FindById(id)->transform().eulerAngles().x; }
};

const std::vector<std::string> kCompletion = {"SomeTrainsAreLeft", "SomeTrainsAreLeft",
                                              "AllTrainsReached", "Last Train Reached End"};

TEST_F(StationManagerLevelTest, ALevelIsCompleteOnlyWhenItsLastTrainEndsWhicheverEndsFirst) {
    struct Case {
        YardLevel level;
        // A moment at which some trains have ended and the level is still open.
        double open;
        // The trains in the order they reach their ends.
        std::vector<size_t> endOrder;
        double complete;
    };
    // Three trains, the second (shortest track) ending first; and a third released only after
    // the first two have ended.
    for (const Case& c :
         {Case{kThreeTrains, 12.0, {1, 0, 2}, 16.0}, Case{kLateThird, 10.0, {0, 1, 2}, 18.0}}) {
        SCOPED_TRACE(c.level);
        prefs.store().SetInt("Cash", 100);
        prefs.store().SetInt("Score", 500);
        Open(c.level);
        std::vector<size_t> ended;
        while (ended.size() < 3 && Now() < c.complete) {
            RunTo(Now() + kFrame);
            for (size_t i = 0; i < Level().SpawnedTrains().size(); ++i)
                if (Train(i).hasReachedEnd &&
                    std::find(ended.begin(), ended.end(), i) == ended.end())
                    ended.push_back(i);
            if (Now() > c.open - kFrame / 2 && Now() < c.open + kFrame / 2) {
                EXPECT_EQ(ended.size(), 2u);
                EXPECT_EQ(Lines({"AllTrainsReached", "Last Train Reached End"}).size(), 0u);
                EXPECT_EQ(session->currentState, GameState::isGamePlay);
            }
        }
        EXPECT_EQ(ended, c.endOrder);
        EXPECT_EQ(Lines({"TrainsAreLeft", "AllTrainsReached", "Last Train Reached End"}),
                  kCompletion);
        // The clear adds to cash and score and keeps the station manager's own progress.
        EXPECT_EQ(session->currentState, GameState::isLevelClear);
        EXPECT_EQ(prefs.store().GetInt("Cash"), 2100);
        EXPECT_EQ(prefs.store().GetInt("Score"), 2500);
        const std::string n = std::to_string(c.level);
        EXPECT_EQ(prefs.store().GetInt("Level_SM_" + std::to_string(c.level + 1) + "_Unlocked"), 1);
        EXPECT_EQ(prefs.store().GetInt("Level_SM_" + n + "_Completed"), 1);
        EXPECT_FALSE(prefs.store().HasKey("Level_" + n + "_Completed"));
        EXPECT_EQ(Lines({"Analytics: "}),
                  (std::vector<std::string>{"Analytics: S_SML_" + n, "Analytics: C_SML_" + n}));
        log.Clear();
    }
}

TEST_F(StationManagerLevelTest, AMarkerTappedTwiceRestoresTheRouteTheColoursAndTheTilt) {
    Open(kJunction);
    RunTo(0.1);
    auto* marker = Get<StationManagerTrainDivert>("marker2");
    const Bridge& bridge = Get<JunctionSwitch>("node2")->bridges.front();
    const glm::vec4 white{1, 1, 1, 1}, red{1, 0, 0, 1};
    EXPECT_FALSE(bridge.active);
    EXPECT_EQ(ColourOf("straight2"), white);
    EXPECT_EQ(ColourOf("straight2Tip"), white);
    EXPECT_EQ(ColourOf("branch2"), red);

    Tap("marker2");
    EXPECT_TRUE(marker->IsDiverted());
    EXPECT_TRUE(bridge.active);
    EXPECT_EQ(ColourOf("straight2"), red);
    EXPECT_EQ(ColourOf("straight2Tip"), red);
    EXPECT_EQ(ColourOf("branch2"), white);
    RunTo(1.1);
    EXPECT_NEAR(TiltOf("marker2"), 30.0f, 0.01f);

    Tap("marker2");
    EXPECT_FALSE(bridge.active);
    EXPECT_EQ(ColourOf("straight2"), white);
    EXPECT_EQ(ColourOf("branch2"), red);
    RunTo(1.6);
    const float halfway = TiltOf("marker2");
    EXPECT_GT(halfway, 1.0f);
    EXPECT_LT(halfway, 29.0f);
    RunTo(2.2);
    EXPECT_NEAR(TiltOf("marker2"), 0.0f, 0.01f);
}

// The switch's bridge joins the main track (connection 0) and the cross track (connection 1),
// open towards the cross track for trains running forward and never the other way.
TEST_F(StationManagerLevelTest, TrainsCrossOnlyWhereTheBridgeAllowsAtTheMomentTheyPass) {
    Open(kJunction);
    RunTo(0.1);
    Tap("marker2");  // the bridge in use before the first train passes the node (at 5 s)
    RunTo(6.0);
    EXPECT_EQ(SplineOf(0), Spline("cross2"));
    Tap("marker2");  // after it passed: changes nothing for it
    RunTo(9.0);
    EXPECT_TRUE(Train(0).hasReachedEnd);
    EXPECT_EQ(SplineOf(0), Spline("cross2"));

    Tap("marker2");  // in use while the second train passes on the cross track (at 11 s)
    RunTo(12.0);
    Tap("marker2");  // and out of use for the third, on the main track (at 19 s)
    RunTo(25.0);
    EXPECT_EQ(SplineOf(1), Spline("cross2"));
    EXPECT_TRUE(Train(1).hasReachedEnd);
    EXPECT_EQ(SplineOf(2), Spline("main2"));
    EXPECT_TRUE(Train(2).hasReachedEnd);
    EXPECT_EQ(session->currentState, GameState::isLevelClear);
    // The session put the overview camera at the level's starting camera point.
    EXPECT_EQ(world.FindById("overview")->transform().position(),
              world.FindById("junctionCamera")->transform().position());
}

TEST_F(StationManagerLevelTest, ARedSignalHoldsEveryTrainUntilTappedAndGivesEachItsOwnSpeed) {
    Open(kSignal);
    RunTo(12.0);
    auto* signal = Get<StationManagerTrainStop>("signal3");
    EXPECT_EQ(signal->HeldTrains(), 2u);
    const glm::vec3 first = Train(0).transform().position();
    const glm::vec3 second = Train(1).transform().position();
    RunTo(30.0);
    EXPECT_EQ(Train(0).transform().position(), first);
    EXPECT_EQ(Train(1).transform().position(), second);
    EXPECT_EQ(Follower(0).Speed(), 0.0f);
    // Closed shows the lamp's own colour until the first tap; its copy leaves the asset alone.
    EXPECT_EQ(ColourOf("lamp3"), glm::vec4(0.2f, 0.2f, 0.2f, 1.0f));

    Tap("signal3");
    EXPECT_TRUE(signal->IsGreen());
    EXPECT_EQ(Follower(0).Speed(), 20.0f);
    EXPECT_EQ(Follower(1).Speed(), 12.0f);
    EXPECT_EQ(ColourOf("lamp3"), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(world.Assets().Find<engine::Material>("SMTestLamp")->color,
              glm::vec4(0.2f, 0.2f, 0.2f, 1.0f));
    EXPECT_EQ(signal->HeldTrains(), 0u);
    RunTo(60.0);
    EXPECT_EQ(session->currentState, GameState::isLevelClear);
}

TEST_F(StationManagerLevelTest, TrainsTouchingFailTheLevelOnceBothHadTwoSecondsSinceRelease) {
    struct Case {
        YardLevel level;
        bool fails;
    };
    // Released together far from the crossing; and the second released just before the first
    // passes it, so they touch within its first 2 seconds.
    for (const Case& c : {Case{kCollision, true}, Case{kGraceCrossing, false}}) {
        SCOPED_TRACE(c.level);
        Open(c.level);
        RunTo(15.0);
        EXPECT_EQ(log.Contains("LevelFailed"), c.fails);
        EXPECT_EQ(session->currentState, c.fails ? GameState::isGameOver : GameState::isLevelClear);
        EXPECT_EQ(log.Contains("Analytics: F_SML_" + std::to_string(c.level)), c.fails);
        EXPECT_EQ(log.Contains("Analytics: C_SML_"), !c.fails);
        EXPECT_EQ(prefs.store().HasKey("Level_SM_" + std::to_string(c.level + 1) + "_Unlocked"),
                  !c.fails);
        log.Clear();
    }
}

}  // namespace
}  // namespace trackside::test
