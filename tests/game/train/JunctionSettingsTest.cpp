/*
 * Checks how a junction picks splines: the one a train comes in on, and the one a turn leads to.
 * The tests load the shared test track and overwrite the junction's own data before each question,
 * so the answers follow from the values written here.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/train/CustomJunctionsTrain.h"
#include "spline/SplineNodeComponent.h"
#include "tests/game/train/TrainTestSupport.h"

namespace trackside::test {
namespace {

TEST(JunctionSettingsTest, TheEnteringSplineIsTheLastConnectionOffItsFirstPoint) {
    TrainTrack t;
    auto* junction = t.world.FindById("junction")->GetComponent<CustomJunctionsTrain>();
    auto& connections =
        t.world.FindById("junction")->GetComponent<spline::SplineNodeComponent>()->connections;
    spline::SplineComponent* a = t.Track("trackA");
    spline::SplineComponent* straight = t.Track("trackStraight");
    spline::SplineComponent* left = t.Track("trackLeft");
    struct Case {
        std::vector<spline::SplineNodeConnection> connections;
        spline::SplineComponent* entering;
    };
    // In the first row only a is off point 0. In the second both a (3) and left (2) are, and left
    // wins as the later entry, so list order decides and not the higher index. In the third none
    // is, and the result is the entry listed first.
    const Case cases[] = {{{{a, 3}, {straight, 0}, {left, 0}}, a},
                          {{{straight, 0}, {a, 3}, {left, 2}}, left},
                          {{{straight, 0}, {left, 0}}, straight}};
    for (const Case& c : cases) {
        connections = c.connections;
        EXPECT_EQ(junction->GetEnteringSpline(), c.entering);
    }
}

TEST(JunctionSettingsTest, AMissingBranchFallsBackToTheDefaultTurnAndAnUnknownTurnIsAnError) {
    TrainTrack t;
    auto* junction = t.world.FindById("junction")->GetComponent<CustomJunctionsTrain>();
    junction->Left = nullptr;
    EXPECT_EQ(junction->GetLeftSpline(), t.Track("trackStraight"));
    EXPECT_EQ(junction->GetRightSpline(), t.Track("trackStraight"));
    // The fallback goes one step: left is null, so the default Right is tried, and that null is
    // returned as it is.
    junction->defaultTurn = moveTracks::Right;
    EXPECT_EQ(junction->GetLeftSpline(), nullptr);  // the default branch is not set either
    EXPECT_EQ(junction->GetStraightSpline(), t.Track("trackStraight"));
    junction->defaultTurn = static_cast<moveTracks>(3);
    EXPECT_THROW(junction->GetLeftSpline(), std::out_of_range);
}

}  // namespace
}  // namespace trackside::test
