/*
 * Checks Spline against shapes whose answers can be worked out by hand: straight lines, a circle
 * and point sets without length. Percents are fractions of the length, and the tests follow them
 * through evaluation, travel and projection. The straight tests run for two spline types; the
 * circle covers closed splines, where percents wrap instead of clamping. The rest cover the world
 * transform, the sample's axes, and points that are missing or coincide.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

#include "engine/Log.h"
#include "spline/Spline.h"
#include "tests/spline/SplineTestShapes.h"

namespace trackside::spline {
namespace {

using test::CirclePoints;
using test::StraightPoints;

constexpr double kPi = std::numbers::pi;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class StraightSpline : public ::testing::TestWithParam<SplineType> {
  protected:
    // GetParam gives the spline type of this run; both types have to give the same numbers on a
    // straight line.
    void SetUp() override {
        spline.SetType(GetParam());
        // Uneven spacing: percents must still be fractions of the length.
        spline.SetPoints(StraightPoints({0.0f, 10.0f, 30.0f}));
    }
    Spline spline{"straight"};
};

// The middle point, at 10 of 30 units, is at 1/3 and not 1/2, and percent 0.5 is z 15 and not that
// point. Length takes its two percents in either order.
TEST_P(StraightSpline, LengthAndEvaluationFollowTheDistance) {
    EXPECT_NEAR(spline.Length(), 30.0, 1e-4);
    EXPECT_NEAR(spline.Length(0.25, 0.75), 15.0, 1e-4);
    EXPECT_NEAR(spline.Length(0.75, 0.25), 15.0, 1e-4);
    EXPECT_NEAR(spline.PercentOfPoint(1), 1.0 / 3.0, 1e-5);
    EXPECT_DOUBLE_EQ(spline.PercentOfPoint(2), 1.0);
    for (double percent : {0.0, 0.1, 0.5, 0.9, 1.0}) {
        const SplineSample s = spline.Evaluate(percent);
        ExpectNear(s.position, {0.0f, 0.0f, static_cast<float>(30.0 * percent)}, 1e-4f);
        ExpectNear(s.forward, {0, 0, 1}, 1e-5f);
        ExpectNear(s.up, {0, 1, 0}, 1e-5f);
        ExpectNear(s.right, {1, 0, 0}, 1e-5f);
        EXPECT_DOUBLE_EQ(s.percent, percent);
    }
    // Outside 0..1 an open spline clamps.
    ExpectNear(spline.Evaluate(-0.5).position, {0, 0, 0}, 1e-5f);
    ExpectNear(spline.Evaluate(7.0).position, {0, 0, 30}, 1e-5f);
}

TEST_P(StraightSpline, TravelStopsAtTheEnds) {
    struct Case {
        double from, distance;
        SplineDirection direction;
        double percent, moved;
    };
    // The percents follow from 6 / 30 = 0.2. Where an end cuts the travel, moved is what was
    // really covered: from 0.9 there are 3 units left. It has no sign, so -6 forward reports 6.
    const Case cases[] = {
        {0.5, 6.0, SplineDirection::Forward, 0.7, 6.0},
        {0.5, 6.0, SplineDirection::Backward, 0.3, 6.0},
        {0.9, 6.0, SplineDirection::Forward, 1.0, 3.0},
        {0.1, 6.0, SplineDirection::Backward, 0.0, 3.0},
        {0.5, -6.0, SplineDirection::Forward, 0.3, 6.0},  // negative distance goes back
        {1.0, 6.0, SplineDirection::Forward, 1.0, 0.0},
        {0.2, 0.0, SplineDirection::Forward, 0.2, 0.0},
    };
    for (const Case& c : cases) {
        const SplineTravel travel = spline.Travel(c.from, c.distance, c.direction);
        EXPECT_NEAR(travel.percent, c.percent, 1e-6) << c.from << " " << c.distance;
        EXPECT_NEAR(travel.moved, c.moved, 1e-4) << c.from << " " << c.distance;
    }
}

// Being off to the side does not matter: (3, 2, 12) is nearest to z 12, and 12 / 30 = 0.4.
// Positions before or past the track give 0 or 1.
TEST_P(StraightSpline, ProjectsTheNearestPoint) {
    EXPECT_NEAR(spline.Project({3.0f, 2.0f, 12.0f}), 0.4, 1e-5);
    EXPECT_NEAR(spline.Project({0.0f, 0.0f, -5.0f}), 0.0, 1e-9);
    EXPECT_NEAR(spline.Project({1.0f, 0.0f, 99.0f}), 1.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Types, StraightSpline,
                         ::testing::Values(SplineType::CatmullRom, SplineType::Linear));

class CircleSpline : public ::testing::Test {
  protected:
    // The points do not repeat the first one; closing the spline adds the stretch from the last
    // back to it.
    void SetUp() override {
        spline.SetPoints(CirclePoints(16, kRadius));
        spline.SetClosed(true);
    }
    static constexpr float kRadius = 10.0f;
    Spline spline{"circle"};
};

TEST_F(CircleSpline, RunsThroughEveryPointRoundTheCircle) {
    // A curve through 16 points is not an exact circle, so the length may be off by a thousandth
    // of 62.83, about 0.063.
    EXPECT_NEAR(spline.Length(), 2.0 * kPi * kRadius, 1e-3 * 2.0 * kPi * kRadius);
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(spline.PercentOfPoint(i), i / 16.0, 1e-5);
        ExpectNear(spline.Evaluate(spline.PercentOfPoint(i)).position, spline.Points()[i].position,
                   1e-4f);
    }
    // Percent 1 of a closed spline is its first point again; beyond 1 wraps.
    ExpectNear(spline.Evaluate(1.0).position, {0, 0, kRadius}, 1e-4f);
    ExpectNear(spline.Evaluate(1.25).position, spline.Evaluate(0.25).position, 1e-4f);
    ExpectNear(spline.Evaluate(-0.25).position, spline.Evaluate(0.75).position, 1e-4f);
    // At the start the curve heads for +X; right points to the middle.
    const SplineSample start = spline.Evaluate(0.0);
    // The frame's right is up cross forward: (0,1,0) x (1,0,0) = (0,0,-1), which leads from
    // (0,0,10) to the centre.
    ExpectNear(start.forward, {1, 0, 0}, 1e-3f);
    ExpectNear(start.right, {0, 0, -1}, 1e-3f);
    // Halfway between two points the curve stays close to the circle.
    for (double percent = 0.0; percent < 1.0; percent += 1.0 / 64.0) {
        EXPECT_NEAR(glm::length(spline.Evaluate(percent).position), kRadius, 0.01f);
    }
}

TEST_F(CircleSpline, TravelWrapsRound) {
    const double length = spline.Length();
    SplineTravel travel = spline.Travel(0.9, 0.2 * length, SplineDirection::Forward);
    EXPECT_NEAR(travel.percent, 0.1, 1e-9);
    EXPECT_NEAR(travel.moved, 0.2 * length, 1e-9);
    travel = spline.Travel(0.1, 0.2 * length, SplineDirection::Backward);
    EXPECT_NEAR(travel.percent, 0.9, 1e-9);
    // 0.5 + 2.25 = 2.75 wraps to 0.75, while moved keeps the whole laps.
    travel = spline.Travel(0.5, 2.25 * length, SplineDirection::Forward);
    EXPECT_NEAR(travel.percent, 0.75, 1e-9);
    EXPECT_NEAR(travel.moved, 2.25 * length, 1e-9);
}

// The points start on +Z and turn toward +X, hence sine for x and cosine for z; the expected
// percent is the angle over a full turn.
TEST_F(CircleSpline, ProjectsByAngle) {
    for (double angle : {0.3, 1.0, 2.5, 4.0, 6.0}) {
        // From outside, inside and above the circle.
        for (float radius : {4.0f, 15.0f}) {
            const glm::vec3 point(radius * std::sin(angle), 3.0f, radius * std::cos(angle));
            EXPECT_NEAR(spline.Project(point), angle / (2.0 * kPi), 2e-3) << angle << " " << radius;
        }
    }
    // Percents 0 and 1 are the same place on a closed spline; the answer here has to be 0.
    EXPECT_DOUBLE_EQ(spline.Project({0.0f, 0.0f, 20.0f}), 0.0);
}

TEST(SplineTransform, PlacesTheCurveInTheWorld) {
    Spline spline;
    spline.SetPoints(StraightPoints({0.0f, 10.0f}));
    // Moved, turned 90 degrees to the right (yaw) and doubled.
    glm::mat4 transform = glm::translate(glm::mat4(1.0f), glm::vec3(5.0f, 1.0f, 0.0f));
    // Each call multiplies on the right, so a point is scaled first, then turned, then moved:
    // (0,0,10) becomes (0,0,20), (20,0,0) and at last (25,1,0).
    transform = glm::rotate(transform, glm::radians(90.0f), glm::vec3(0, 1, 0));
    transform = glm::scale(transform, glm::vec3(2.0f));
    // A new transform must raise the version, so that a holder of the old number can tell the
    // curve has changed.
    const std::uint64_t version = spline.Version();
    spline.SetTransform(transform);
    EXPECT_GT(spline.Version(), version);
    EXPECT_NEAR(spline.Length(), 20.0, 1e-4);
    const SplineSample end = spline.Evaluate(1.0);
    ExpectNear(end.position, {25.0f, 1.0f, 0.0f}, 1e-4f);
    ExpectNear(end.forward, {1, 0, 0}, 1e-5f);
    ExpectNear(end.right, {0, 0, -1}, 1e-5f);
    EXPECT_NEAR(spline.Project({15.0f, 0.0f, 3.0f}), 0.5, 1e-5);
    // Points stay in local space.
    ExpectNear(spline.Points()[1].position, {0, 0, 10}, 0.0f);
}

TEST(SplineFrame, UpLeansWithThePointNormalsAndStaysSquare) {
    Spline spline;
    std::vector<SplinePoint> points = StraightPoints({0.0f, 10.0f});
    points[0].normal = {0.0f, 1.0f, 1.0f};  // leans along the track: only its up part counts
    points[1].normal = {1.0f, 1.0f, 0.0f};  // banked 45 degrees
    points[1].size = 3.0f;
    spline.SetPoints(points);
    ExpectNear(spline.Evaluate(0.0).up, {0, 1, 0}, 1e-5f);
    const SplineSample end = spline.Evaluate(1.0);
    const float h = std::sqrt(0.5f);
    // (1,1,0) brought to length 1 has h in both places; crossed with forward +Z it makes right
    // (h,-h,0).
    ExpectNear(end.up, {h, h, 0}, 1e-5f);
    ExpectNear(end.right, {h, -h, 0}, 1e-5f);
    EXPECT_FLOAT_EQ(end.size, 3.0f);
    EXPECT_FLOAT_EQ(spline.Evaluate(0.5).size, 2.0f);
    // Between the points up still has to have length 1, which plain blending would not give: the
    // average of (0,1,0) and (h,h,0) is only about 0.92 long.
    for (double percent : {0.0, 0.3, 0.7, 1.0}) {
        const SplineSample s = spline.Evaluate(percent);
        EXPECT_NEAR(glm::dot(s.up, s.forward), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::length(s.up), 1.0f, 1e-5f);
        ExpectNear(s.right, glm::cross(s.up, s.forward), 1e-5f);
    }
}

// All three have length 0, where a percent taken as distance over length would divide by zero. A
// NaN from that would fail these checks, and forward must still be a unit vector.
TEST(SplineDegenerate, FewOrCoincidentPointsStayHarmless) {
    engine::LogCapture log;
    Spline empty("empty");
    Spline single("single");
    single.SetPoints(StraightPoints({4.0f}));
    Spline stacked("stacked");
    stacked.SetPoints(StraightPoints({2.0f, 2.0f, 2.0f}));
    for (Spline* spline : {&empty, &single, &stacked}) {
        EXPECT_EQ(spline->Length(), 0.0) << spline->Name();
        const SplineTravel travel = spline->Travel(0.5, 3.0, SplineDirection::Forward);
        EXPECT_EQ(travel.moved, 0.0) << spline->Name();
        EXPECT_EQ(spline->Project({1, 2, 3}), 0.0) << spline->Name();
        const SplineSample s = spline->Evaluate(0.5);
        EXPECT_NEAR(glm::length(s.forward), 1.0f, 1e-5f) << spline->Name();
    }
    ExpectNear(single.Evaluate(0.7).position, {0, 0, 4}, 0.0f);
    ExpectNear(stacked.Evaluate(0.7).position, {0, 0, 2}, 1e-6f);
    EXPECT_TRUE(log.Lines().empty());
}

// An index past either end gives the percent of that end and a log line. Setting point 2 of a
// spline with two points is one past the last, so it must not add a point.
TEST(SplineDegenerate, MissingPointsAreLoggedNotFollowed) {
    engine::LogCapture log;
    Spline spline("track 7");
    spline.SetPoints(StraightPoints({0.0f, 10.0f}));
    EXPECT_DOUBLE_EQ(spline.PercentOfPoint(5), 1.0);
    EXPECT_DOUBLE_EQ(spline.PercentOfPoint(-1), 0.0);
    spline.SetPoint(2, {});
    EXPECT_EQ(spline.PointCount(), 2);
    EXPECT_EQ(log.Count("Spline 'track 7': no point 5 (it has 2)"), 1);
    EXPECT_EQ(log.Count("Spline 'track 7': no point 2 to set"), 1);
}

}  // namespace
}  // namespace trackside::spline
