/*
 * Drives a SplineFollower by hand and checks where its moves end and what it tells on the way. A
 * test sets the spline, percent, direction and speed it needs, then calls Move with seconds.
 * FollowerLog listens to four events, turning nodes and ends into text lines and counting motion
 * steps, so that a whole sequence can be compared at once. The fixture is a 40-unit straight track
 * with a node at 20; the junction and circle tests build their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "spline/SplineFollower.h"
#include "spline/SplineNode.h"
#include "tests/spline/SplineTestShapes.h"

namespace trackside::spline {
namespace {

using test::CirclePoints;
using test::StraightPoints;

// NaN is in the table because it fails a comparison such as value < 0 and would slip through a
// plain check for negatives.
TEST(SplineFollowerSpeed, NeverStoresANegativeValue) {
    SplineFollower follower;
    struct Case {
        float given, stored;
    };
    const Case cases[] = {{3.5f, 3.5f},
                          {0.0f, 0.0f},
                          {-2.0f, 0.0f},
                          {-0.0001f, 0.0f},
                          {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const Case& c : cases) {
        follower.SetSpeed(c.given);
        EXPECT_EQ(follower.Speed(), c.stored) << c.given;
    }
}

// Writes what the follower tells, in order, as short lines.
class FollowerLog {
  public:
    // The listeners capture this, so the log must stay at its address and outlive the follower's
    // last event. A nodes event becomes one line, however many nodes it carries.
    explicit FollowerLog(SplineFollower& follower) {
        follower.nodesPassed.AddListener([this](std::span<const SplineNodeLink> passed) {
            std::string line = "nodes";
            for (const SplineNodeLink& link : passed) {
                line += " " + link.node->Name() + "@" + std::to_string(link.pointIndex);
            }
            lines.push_back(line);
        });
        follower.beginningReached.AddListener(
            [this](double percent) { lines.push_back("beginning " + Format(percent)); });
        follower.endReached.AddListener(
            [this](double percent) { lines.push_back("end " + Format(percent)); });
        follower.motionApplied.AddListener([this] { ++motions; });
    }
    static std::string Format(double percent) { return std::to_string(std::lround(percent * 100)); }

    std::vector<std::string> lines;
    int motions = 0;
};

// A straight track 40 units long along +Z, points every 10 units, a node at point 2.
class FollowerOnStraight : public ::testing::Test {
  protected:
    void SetUp() override {
        spline.SetPoints(StraightPoints({0.0f, 10.0f, 20.0f, 30.0f, 40.0f}));
        ASSERT_TRUE(middle.AddConnection(spline, 2));
        follower.SetSpline(&spline);
    }
    // The 1e-9 keeps rounding in t from adding a step. A remainder still costs a full step: 30 / 7
    // = 4.29 seconds in steps of 1.0 makes five moves.
    void Run(double seconds, double step) {
        for (double t = 0.0; t < seconds - 1e-9; t += step) follower.Move(step);
    }
    Spline spline{"straight"};
    SplineNode middle{"middle"};
    SplineFollower follower;
    FollowerLog log{follower};
};

// 4 * 1.5 = 6 units out and 4 * 0.5 = 2 back leave 4. The Move with negative time still counts as
// a motion step, while SetSpline in SetUp does not.
TEST_F(FollowerOnStraight, MovesSpeedTimesTimeInItsDirection) {
    follower.SetSpeed(4.0f);
    follower.Move(1.5);
    EXPECT_NEAR(follower.Distance(), 6.0, 1e-9);
    follower.SetDirection(SplineDirection::Backward);
    follower.Move(0.5);
    EXPECT_NEAR(follower.Distance(), 4.0, 1e-9);
    EXPECT_NEAR(follower.Sample().position.z, 4.0f, 1e-4f);
    follower.Move(-1.0);  // time never runs backward
    EXPECT_NEAR(follower.Distance(), 4.0, 1e-9);
    EXPECT_EQ(log.motions, 3);
}

// Step lengths that cross the node in the middle of a step, land on it exactly, or creep up.
TEST_F(FollowerOnStraight, ReportsANodeOncePerCrossingInEachDirection) {
    for (double step : {0.1, 0.25, 2.5, 5.0, 7.0}) {
        // Cleared before the jump to 0, so SetPercent must report neither a node nor an end by
        // itself. With step 7 the moves go to 35 and back to 7, not 30 and 5, which still crosses
        // the node at 20 once each way.
        log.lines.clear();
        follower.SetDirection(SplineDirection::Forward);
        follower.SetPercent(0.0);
        follower.SetSpeed(static_cast<float>(step));
        Run(30.0 / step, 1.0);  // to 30 units
        follower.SetDirection(SplineDirection::Backward);
        Run(25.0 / step, 1.0);  // back to 5
        EXPECT_EQ(log.lines, (std::vector<std::string>{"nodes middle@2", "nodes middle@2"}))
            << "step " << step;
    }
}

// A node counts when a step lands on it, not when the next step starts from it: 10 * 2.0 reaches
// 20, and leaving it backward adds no line.
TEST_F(FollowerOnStraight, StoppingOnANodeAndTurningBackDoesNotReportItAgain) {
    follower.SetSpeed(10.0f);
    follower.Move(2.0);  // lands on the node
    follower.SetDirection(SplineDirection::Backward);
    follower.Move(1.0);
    EXPECT_EQ(log.lines, std::vector<std::string>{"nodes middle@2"});
}

TEST_F(FollowerOnStraight, ReportsSeveralNodesInTheOrderMet) {
    SplineNode first("first");
    SplineNode last("last");
    // Connected out of track order, so the reported order cannot come from the order of
    // connecting.
    ASSERT_TRUE(last.AddConnection(spline, 3));
    ASSERT_TRUE(first.AddConnection(spline, 1));
    follower.SetSpeed(35.0f);
    follower.Move(1.0);
    follower.SetDirection(SplineDirection::Backward);
    follower.Move(1.0);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"nodes first@1 middle@2 last@3",
                                        "nodes last@3 middle@2 first@1", "beginning 0"}));
}

// From 36 units a step of 10 is cut at 40. The second Move covers no distance and must stay
// silent; the same holds at the beginning after the way back.
TEST_F(FollowerOnStraight, TellsEachEndOncePerArrival) {
    SplineNode atEnd("atEnd");
    ASSERT_TRUE(atEnd.AddConnection(spline, 4));
    follower.SetPercent(0.9);
    follower.SetSpeed(10.0f);
    follower.Move(1.0);  // stops at the end: node first, then the end
    follower.Move(1.0);  // stands there
    EXPECT_DOUBLE_EQ(follower.Percent(), 1.0);
    follower.SetDirection(SplineDirection::Backward);
    follower.Move(5.0);
    follower.Move(1.0);
    EXPECT_DOUBLE_EQ(follower.Percent(), 0.0);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"nodes atEnd@4", "end 100", "nodes middle@2",
                                                   "beginning 0"}));
}

// The range spans z 10 to 30, and the percent counts within it, so 1.0 is z 30, not 40.
TEST_F(FollowerOnStraight, EndsOfTheClipRangeAreTheEnds) {
    follower.SetClipRange(0.25, 0.75);
    follower.SetSpeed(30.0f);
    follower.Move(1.0);
    EXPECT_DOUBLE_EQ(follower.Percent(), 1.0);
    EXPECT_NEAR(follower.Sample().position.z, 30.0f, 1e-4f);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"nodes middle@2", "end 100"}));
}

TEST_F(FollowerOnStraight, FollowModesCarryTheRestOfTheStep) {
    struct Case {
        SplineFollowMode mode;
        double distance;
        SplineDirection direction;
        std::vector<std::string> lines;
    };
    const std::vector<std::string> onceRound = {"nodes middle@2", "end 100"};
    const std::vector<std::string> onAndBack = {"nodes middle@2", "end 100", "nodes middle@2"};
    // Of 65 units, 25 are left at the end. Stop drops them, Loop goes on from 0 to 25, and
    // PingPong turns round to 40 - 25 = 15. The last two cross the node at 20 a second time, and
    // no mode reports the beginning.
    const Case cases[] = {
        {SplineFollowMode::Stop, 40.0, SplineDirection::Forward, onceRound},
        {SplineFollowMode::Loop, 25.0, SplineDirection::Forward, onAndBack},
        {SplineFollowMode::PingPong, 15.0, SplineDirection::Backward, onAndBack},
    };
    for (const Case& c : cases) {
        log.lines.clear();
        follower.SetDirection(SplineDirection::Forward);
        follower.SetPercent(0.0);
        follower.SetFollowMode(c.mode);
        follower.SetSpeed(65.0f);
        follower.Move(1.0);  // 40 to the end, then 25 more
        EXPECT_NEAR(follower.Distance(), c.distance, 1e-6) << static_cast<int>(c.mode);
        EXPECT_EQ(follower.Direction(), c.direction) << static_cast<int>(c.mode);
        EXPECT_EQ(log.lines, c.lines) << static_cast<int>(c.mode);
    }
}

// The speed is still 0 in the first Move, and the second runs on a single point with length 0.
// Both raise motionApplied, and neither reports an end.
TEST_F(FollowerOnStraight, NoSpeedOrNoLengthStillCountsAsAMotionStep) {
    follower.Move(1.0);
    Spline dot("dot");
    dot.SetPoints(StraightPoints({5.0f}));
    follower.SetSpline(&dot);
    follower.SetSpeed(5.0f);
    follower.Move(1.0);
    EXPECT_EQ(log.motions, 2);
    EXPECT_TRUE(log.lines.empty());
}

// Like a train at a junction: the entering track ends at the node, the branch starts there.
TEST(FollowerAtJunction, AListenerThatSwitchesSplineEndsTheStep) {
    Spline entering("entering");
    entering.SetPoints(StraightPoints({0.0f, 10.0f, 20.0f}));
    Spline branch("branch");
    branch.SetPoints(StraightPoints({20.0f, 30.0f, 40.0f}));
    SplineNode junction("junction");
    ASSERT_TRUE(junction.AddConnection(entering, 2));
    ASSERT_TRUE(junction.AddConnection(branch, 0));

    SplineFollower follower;
    FollowerLog log(follower);
    follower.SetSpline(&entering);
    follower.SetPercent(0.5);
    follower.nodesPassed.AddListener([&](std::span<const SplineNodeLink> passed) {
        const SplineConnection& to = passed.front().node->Connections()[1];
        const double overshoot = 0.0;  // the step stopped at the end of the entering spline
        // The spline is set first, because the percent that follows belongs to the new one.
        follower.SetSpline(to.spline);
        follower.SetPercent(
            to.spline
                ->Travel(to.spline->PercentOfPoint(to.pointIndex), overshoot, follower.Direction())
                .percent);
    });
    // The first step has 15 units to go from z 10, but the entering track ends after 10. The
    // listener switches there and the remaining 5 are dropped, so the branch starts at 0; the
    // second step reaches 15 and the third the end.
    follower.SetSpeed(15.0f);
    follower.Move(1.0);
    EXPECT_EQ(follower.CurrentSpline(), &branch);
    EXPECT_DOUBLE_EQ(follower.Percent(), 0.0);
    follower.Move(1.0);
    EXPECT_NEAR(follower.Distance(), 15.0, 1e-9);
    follower.Move(1.0);
    // Never the end of the entering spline; the branch's own end once.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"nodes junction@2", "end 100"}));
    // The first placement, the switch inside the first step, three steps.
    EXPECT_EQ(log.motions, 5);
}

TEST(FollowerOnCircle, RunsRoundWithoutEndsAndMeetsTheFirstPointOncePerLap) {
    Spline circle("circle");
    circle.SetPoints(CirclePoints(8, 10.0f));
    circle.SetClosed(true);
    SplineNode start("start");
    SplineNode half("half");
    ASSERT_TRUE(start.AddConnection(circle, 0));
    ASSERT_TRUE(half.AddConnection(circle, 4));
    SplineFollower follower;
    FollowerLog log(follower);
    follower.SetSpline(&circle);
    // Steps of 0.13 of a lap never land on a node.
    follower.SetSpeed(static_cast<float>(0.13 * circle.Length()));
    for (int i = 0; i < 20; ++i) follower.Move(1.0);  // 2.6 laps
    EXPECT_NEAR(follower.Percent(), 0.6, 1e-5);
    // The nodes are met at 0.5, 1, 1.5, 2 and 2.5 laps; setting off from the first point does not
    // report it.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"nodes half@4", "nodes start@0", "nodes half@4",
                                                   "nodes start@0", "nodes half@4"}));
    log.lines.clear();
    follower.SetDirection(SplineDirection::Backward);
    // 0.6 - 1.04 = -0.44 wraps to 0.56: past 0.5 and 0 once each, and short of 0.5 the second
    // time.
    for (int i = 0; i < 8; ++i) follower.Move(1.0);  // 1.04 laps back, to 0.56
    EXPECT_NEAR(follower.Percent(), 0.56, 1e-5);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"nodes half@4", "nodes start@0"}));
}

// 0.9 + 0.2 = 1.1 becomes 0.1, and 0.1 - 0.2 = -0.1 becomes 0.9.
TEST(FollowerOnCircle, AStepAcrossTheSeamWraps) {
    Spline circle;
    circle.SetPoints(CirclePoints(8, 10.0f));
    circle.SetClosed(true);
    SplineFollower follower;
    follower.SetSpline(&circle);
    follower.SetPercent(0.9);
    follower.SetSpeed(static_cast<float>(0.2 * circle.Length()));
    follower.Move(1.0);
    EXPECT_NEAR(follower.Percent(), 0.1, 1e-6);
    follower.SetDirection(SplineDirection::Backward);
    follower.Move(1.0);
    EXPECT_NEAR(follower.Percent(), 0.9, 1e-6);
}

}  // namespace
}  // namespace trackside::spline
