/*
 * Places tracers, followers and positioners on straight splines, where expected values can be
 * worked out by hand: on a spline from z = 0, percent times length is the z coordinate. The
 * fixture tests share one 40-unit spline and a tracer attached to it; they place the tracer, then
 * read its sample, percent or distance back. Listeners on the tracer record which nodes a
 * placement passed and how often motion was applied. The remaining tests build their own splines
 * to check what happens to the objects attached to a spline when it is edited or destroyed.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "spline/SplineFollower.h"
#include "spline/SplineNode.h"
#include "spline/SplinePositioner.h"
#include "spline/SplineTracer.h"
#include "tests/spline/SplineTestShapes.h"

namespace trackside::spline {
namespace {

using test::StraightPoints;

// A straight spline 40 units long along +Z with points every 10 units.
class TracerOnStraight : public ::testing::Test {
  protected:
    // The spline gets its points before the tracer is attached, so a test body starts with a
    // tracer on a spline that can already be sampled.
    void SetUp() override {
        spline.SetPoints(StraightPoints({0.0f, 10.0f, 20.0f, 30.0f, 40.0f}));
        tracer.SetSpline(&spline);
    }
    // Declared before the tracer because members are destroyed in reverse order: the tracer, which
    // was given this spline's address, goes first.
    Spline spline{"straight"};
    SplineTracer tracer;
};

// Clipped percents run from 0 to 1 inside the clip range, spline percents over the whole spline.
// With the range 0.25 to 0.75, spline percent 0.375 is (0.375 - 0.25) / 0.5 = 0.25 clipped, and
// unclipping gives 0.25 + 0.25 * 0.5 = 0.375 back.
TEST_F(TracerOnStraight, ClipRangeConvertsBothWays) {
    tracer.SetClipRange(0.75, 0.25);  // given backwards: kept in order
    EXPECT_DOUBLE_EQ(tracer.ClipFrom(), 0.25);
    EXPECT_DOUBLE_EQ(tracer.ClipTo(), 0.75);
    struct Case {
        double spline, clipped;
    };
    for (const Case c : {Case{0.25, 0.0}, Case{0.5, 0.5}, Case{0.75, 1.0}, Case{0.375, 0.25}}) {
        EXPECT_DOUBLE_EQ(tracer.ClipPercent(c.spline), c.clipped);
        EXPECT_DOUBLE_EQ(tracer.UnclipPercent(c.clipped), c.spline);
    }
    // Outside the range both clamp.
    EXPECT_DOUBLE_EQ(tracer.ClipPercent(0.1), 0.0);
    EXPECT_DOUBLE_EQ(tracer.ClipPercent(0.9), 1.0);
    EXPECT_DOUBLE_EQ(tracer.UnclipPercent(-1.0), 0.25);
    EXPECT_DOUBLE_EQ(tracer.UnclipPercent(3.0), 0.75);

    // Percent and distance are measured inside the range; the sample tells the spline percent.
    tracer.SetPercent(0.5);
    // The middle of the range is also the middle of the spline, so both percents are 0.5 here. The
    // distance tells them apart: it counts from the range's start at z = 10, not from the
    // spline's, so z = 20 is 10 units along.
    EXPECT_DOUBLE_EQ(tracer.Sample().percent, 0.5);
    EXPECT_NEAR(tracer.Distance(), 10.0, 1e-9);
    // The range is 20 units long, so 15 units is 15 / 20 = 0.75 of it, and the position is z = 10
    // + 15 = 25.
    tracer.SetDistance(15.0);
    EXPECT_NEAR(tracer.Percent(), 0.75, 1e-9);
    EXPECT_NEAR(tracer.Sample().position.z, 25.0f, 1e-4f);
}

TEST_F(TracerOnStraight, NarrowingTheClipRangePullsTheTracerIn) {
    // Percent 0.9 is z = 36, beyond the new range's end at z = 20. The tracer is moved to that
    // end, which is 1.0 when measured inside the range.
    tracer.SetPercent(0.9);
    tracer.SetClipRange(0.0, 0.5);
    EXPECT_DOUBLE_EQ(tracer.Percent(), 1.0);
    EXPECT_NEAR(tracer.Sample().position.z, 20.0f, 1e-4f);
}

TEST_F(TracerOnStraight, MotionOffsetAndFacing) {
    tracer.SetPercent(0.5);
    // On a spline along +Z the offset's first number moves the tracer along world X and the second
    // along world Y, while z stays at 20.
    tracer.SetMotionOffset({2.5f, 1.0f});
    const glm::vec3 position = tracer.WorldPosition();
    EXPECT_NEAR(position.x, 2.5f, 1e-5f);
    EXPECT_NEAR(position.y, 1.0f, 1e-5f);
    EXPECT_NEAR(position.z, 20.0f, 1e-4f);

    struct Case {
        SplineFacing facing;
        SplineDirection direction;
        float lookZ;
    };
    // Direction turns the tracer only when it faces along its travel; facing along the spline
    // ignores it.
    const Case cases[] = {
        {SplineFacing::AlongSpline, SplineDirection::Forward, 1.0f},
        {SplineFacing::AlongSpline, SplineDirection::Backward, 1.0f},
        {SplineFacing::AlongTravel, SplineDirection::Forward, 1.0f},
        {SplineFacing::AlongTravel, SplineDirection::Backward, -1.0f},
    };
    for (const Case& c : cases) {
        tracer.SetFacing(c.facing);
        tracer.SetDirection(c.direction);
        const glm::quat rotation = tracer.WorldRotation();
        const glm::vec3 look = rotation * glm::vec3(0, 0, 1);
        const glm::vec3 up = rotation * glm::vec3(0, 1, 0);
        EXPECT_NEAR(look.z, c.lookZ, 1e-5f);
        // Up must stay +Y in the backward case too: the tracer turns about its up axis and does
        // not flip over.
        EXPECT_NEAR(up.y, 1.0f, 1e-5f);
    }
}

// The percent is what survives a change of spline, not the distance or the position: 0.5 of the
// span from 100 to 200 is z = 150, with no new placement after SetSpline. After the edit, the same
// 0.5 lies halfway between 0 and 2.
TEST_F(TracerOnStraight, AssigningASplineRebuildsAtOnce) {
    tracer.SetPercent(0.5);
    Spline other("other");
    other.SetPoints(StraightPoints({100.0f, 200.0f}));
    tracer.SetSpline(&other);
    EXPECT_EQ(tracer.CurrentSpline(), &other);
    EXPECT_NEAR(tracer.Sample().position.z, 150.0f, 1e-3f);
    // Editing the spline moves the tracers on it.
    other.SetPoints(StraightPoints({0.0f, 2.0f}));
    EXPECT_NEAR(tracer.Sample().position.z, 1.0f, 1e-5f);
}

// The nodes sit at z = 10 (point 1) and z = 30 (point 3), so they lie at percents 0.25 and 0.75. A
// report lists the nodes in the order they are passed, which depends on the way the tracer moves.
TEST_F(TracerOnStraight, PlacingWithTriggersReportsTheNodesBetween) {
    SplineNode near("near");
    SplineNode far("far");
    ASSERT_TRUE(near.AddConnection(spline, 1));
    ASSERT_TRUE(far.AddConnection(spline, 3));
    // The links are copied out because a span only views its elements and does not keep them alive
    // after the listener returns.
    std::vector<std::vector<std::pair<SplineNode*, int>>> reports;
    tracer.nodesPassed.AddListener([&](std::span<const SplineNodeLink> passed) {
        auto& report = reports.emplace_back();
        for (const SplineNodeLink& link : passed) report.emplace_back(link.node, link.pointIndex);
    });
    int motions = 0;
    tracer.motionApplied.AddListener([&] { ++motions; });

    // Without triggers the placement reports no nodes, yet it still counts as a motion.
    tracer.SetPercent(0.9, false);
    tracer.SetPercent(0.1, true);  // passes far, then near
    tracer.SetPercent(0.2, true);  // nothing between
    // From z = 8 to z = 35, so near at 10 comes before far at 30.
    tracer.SetDistance(35.0, true);

    // Two reports for four placements: the one that passes no node raises nothing at all, rather
    // than an empty list.
    const std::vector<std::vector<std::pair<SplineNode*, int>>> expected = {
        {{&far, 3}, {&near, 1}},
        {{&near, 1}, {&far, 3}},
    };
    EXPECT_EQ(reports, expected);
    // Motion is raised once per placement, whatever the trigger flag and whether or not nodes were
    // passed.
    EXPECT_EQ(motions, 4);
}

// The list handed to a listener stays intact while that listener places the tracer again with
// triggers or connects more nodes to the spline.
TEST_F(TracerOnStraight, NodeListenersMayPlaceAgainAndAddNodes) {
    SplineNode near("near");
    SplineNode far("far");
    ASSERT_TRUE(near.AddConnection(spline, 1));
    ASSERT_TRUE(far.AddConnection(spline, 3));
    // Owned outside the listener so the extra nodes stay connected after it returns; a node that
    // dies removes its links from the spline.
    std::vector<std::unique_ptr<SplineNode>> added;
    std::vector<std::string> seen;
    // The inner placement calls this same listener again, so without the flag it would recurse.
    bool nested = false;
    tracer.nodesPassed.AddListener([&](std::span<const SplineNodeLink> passed) {
        if (!nested) {
            nested = true;
            tracer.SetPercent(0.0, true);  // back over both nodes
            // Enough new links to make a growing list move its storage while the outer call has
            // yet to read its own span below.
            for (int i = 0; i < 32; ++i) {
                added.push_back(std::make_unique<SplineNode>("extra"));
                added.back()->AddConnection(spline, 4);
            }
        }
        std::string line;
        for (const SplineNodeLink& link : passed) line += link.node->Name() + " ";
        seen.push_back(line);
    });
    tracer.SetPercent(1.0, true);
    // The inner call finishes first, so its backward order comes before the outer call's forward
    // one.
    EXPECT_EQ(seen, (std::vector<std::string>{"far near ", "near far "}));
    // The listener's placement stands: the outer SetPercent(1.0) does not write its own value over
    // it afterwards.
    EXPECT_DOUBLE_EQ(tracer.Percent(), 0.0);
}

TEST(TracerLifetime, LosingTheSplineLeavesFollowersInert) {
    engine::LogCapture log;
    SplineFollower follower;
    {
        // The inner scope destroys the spline while the follower is still attached to it.
        Spline spline;
        spline.SetPoints(StraightPoints({0.0f, 10.0f}));
        follower.SetSpline(&spline);
        follower.SetPercent(0.5);
    }
    EXPECT_EQ(follower.CurrentSpline(), nullptr);
    follower.SetSpeed(3.0f);
    follower.Move(1.0);
    follower.Move(1.0);
    follower.SetDistance(2.0);
    EXPECT_DOUBLE_EQ(follower.Percent(), 0.5);
    // Two moves and a placement without a spline leave the percent alone and log the message once
    // in total, not once per call.
    EXPECT_EQ(log.Count("Spline tracer has no spline"), 1);
}

// A link is held on both sides, so whichever side dies first has to clear the other's entry. The
// two halves of the test destroy the node first, then the spline first.
TEST(TracerLifetime, NodesAndSplinesUnlinkEachOther) {
    auto spline = std::make_unique<Spline>("a");
    spline->SetPoints(StraightPoints({0.0f, 10.0f}));
    auto node = std::make_unique<SplineNode>("n");
    ASSERT_TRUE(node->AddConnection(*spline, 1));
    EXPECT_EQ(spline->NodeLinks().size(), 1u);
    node.reset();
    EXPECT_TRUE(spline->NodeLinks().empty());

    SplineNode junction("j");
    ASSERT_TRUE(junction.AddConnection(*spline, 0));
    spline.reset();
    EXPECT_TRUE(junction.Connections().empty());
}

TEST(SplineNodeConnections, RefuseMissingPointsAndRepeats) {
    engine::LogCapture log;
    Spline spline("main line");
    spline.SetPoints(StraightPoints({0.0f, 10.0f}));
    SplineNode node("junction 3");
    // Two points have indices 0 and 1, so 2 is the first one out of range.
    EXPECT_FALSE(node.AddConnection(spline, 2));
    EXPECT_TRUE(node.AddConnection(spline, 1));
    EXPECT_FALSE(node.AddConnection(spline, 1));
    ASSERT_EQ(node.Connections().size(), 1u);
    EXPECT_EQ(node.Connections()[0].spline, &spline);
    EXPECT_EQ(node.Connections()[0].pointIndex, 1);
    EXPECT_TRUE(log.Contains("Spline node 'junction 3': spline 'main line' has no point 2"));
    EXPECT_TRUE(log.Contains("already connected to point 1"));
    // Removing from the node's side clears the spline's list as well.
    node.RemoveConnection(spline, 1);
    EXPECT_TRUE(node.Connections().empty());
    EXPECT_TRUE(spline.NodeLinks().empty());
}

// A positioner keeps the number it was given, in its own unit. When the length drops from 100 to
// 60, percent 0.25 moves from z = 25 to z = 15, while distance 30 stays at z = 30 and becomes 30 /
// 60 = 0.5 as a percent.
TEST(SplinePositioner, KeepsItsPlaceAsGivenWhenTheSplineChanges) {
    Spline spline;
    spline.SetPoints(StraightPoints({0.0f, 100.0f}));
    SplinePositioner byPercent;
    byPercent.SetSpline(&spline);
    byPercent.SetPosition(0.25);
    SplinePositioner byDistance;
    byDistance.SetMode(SplinePositionMode::Distance);
    byDistance.SetSpline(&spline);
    byDistance.SetPosition(30.0);
    EXPECT_NEAR(byPercent.Sample().position.z, 25.0f, 1e-3f);
    EXPECT_NEAR(byDistance.Sample().position.z, 30.0f, 1e-3f);

    spline.SetPoints(StraightPoints({0.0f, 60.0f}));
    EXPECT_NEAR(byPercent.Sample().position.z, 15.0f, 1e-3f);
    EXPECT_NEAR(byDistance.Sample().position.z, 30.0f, 1e-3f);
    EXPECT_NEAR(byDistance.Percent(), 0.5, 1e-6);
}

}  // namespace
}  // namespace trackside::spline
