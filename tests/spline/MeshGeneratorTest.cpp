/*
 * Checks the two generators that turn a spline into a mesh: a flat strip along the path, and
 * copies of a source mesh bent along it or set down on it. Most tests use a straight spline 10
 * units long, where expected positions can be worked out by hand; one uses a circle. Shared
 * helpers measure bounds, make a simple plank and check winding against normals. Bad settings must
 * build nothing or be left out of the result, and some of them must also be logged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "spline/PathMeshGenerator.h"
#include "spline/Spline.h"
#include "spline/SplineMeshGenerator.h"
#include "tests/spline/SplineTestShapes.h"

namespace trackside::spline {
namespace {

using test::CirclePoints;
using test::StraightPoints;

// Starts inverted, so the first point measured sets both ends.
struct Box {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};
};

Box Bounds(const MeshData& mesh) {
    Box box;
    for (const glm::vec3& p : mesh.positions) {
        box.min = glm::min(box.min, p);
        box.max = glm::max(box.max, p);
    }
    return box;
}

// Every triangle, seen from the side its first corner's normal faces, runs clockwise.
void ExpectFrontFacesFollowNormals(const MeshData& mesh) {
    // Problem() has to be clean before the loop, which trusts the indices to be in range and in
    // whole triangles. A fatal check here ends this helper but not the test that called it.
    ASSERT_EQ(mesh.Problem(), "");
    ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
    ASSERT_EQ(mesh.uvs.size(), mesh.positions.size());
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const glm::vec3 a = mesh.positions[mesh.indices[i]];
        const glm::vec3 b = mesh.positions[mesh.indices[i + 1]];
        const glm::vec3 c = mesh.positions[mesh.indices[i + 2]];
        // With X right, Y up, Z forward, clockwise corners give this cross product toward the
        // viewer.
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), mesh.normals[mesh.indices[i]]), 0.0f)
            << "triangle " << i / 3;
    }
}

// A flat plank 1 wide and 1 long, lying at z 0..1, facing up.
MeshData Plank(float depth = 1.0f) {
    MeshData mesh;
    // The corners run back left, front left, front right, back right. Tests below pick them out by
    // this order, so changing it breaks them.
    mesh.positions = {{-0.5f, 0, 0}, {-0.5f, 0, depth}, {0.5f, 0, depth}, {0.5f, 0, 0}};
    mesh.normals.assign(4, glm::vec3(0, 1, 0));
    mesh.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

class MeshOnStraight : public ::testing::Test {
  protected:
    void SetUp() override { spline.SetPoints(StraightPoints({0.0f, 4.0f, 10.0f})); }
    Spline spline{"track"};
    MeshData mesh;
};

TEST_F(MeshOnStraight, PathStripHasARowPerSpacing) {
    PathMeshGenerator path;
    path.width = 0.75f;
    path.textureScale = {1.0f, 8.0f};
    path.rowSpacing = 1.0;
    path.Build(spline, mesh);
    EXPECT_EQ(mesh.positions.size(), 22u);  // 11 rows of two
    EXPECT_EQ(mesh.indices.size(), 60u);    // 10 quads of two triangles
    const Box box = Bounds(mesh);
    EXPECT_NEAR(box.min.x, -0.375f, 1e-5f);
    EXPECT_NEAR(box.max.x, 0.375f, 1e-5f);
    EXPECT_NEAR(box.min.z, 0.0f, 1e-5f);
    EXPECT_NEAR(box.max.z, 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(mesh.uvs.back().x, 1.0f);
    // The texture scale counts repeats over the whole path, not per unit: 8 at the end of 10
    // units.
    EXPECT_FLOAT_EQ(mesh.uvs.back().y, 8.0f);
    ExpectFrontFacesFollowNormals(mesh);
}

TEST_F(MeshOnStraight, PathWidthGrowsWithThePointSize) {
    std::vector<SplinePoint> points = StraightPoints({0.0f, 10.0f});
    points[1].size = 3.0f;
    spline.SetPoints(points);
    PathMeshGenerator path;
    path.width = 2.0f;
    // 10 / 4 = 2.5 is rounded up, so rows are never further apart than asked.
    path.rowSpacing = 4.0;  // 10 units: 3 gaps, 4 rows
    path.Build(spline, mesh);
    ASSERT_EQ(mesh.positions.size(), 8u);
    EXPECT_NEAR(glm::length(mesh.positions[1] - mesh.positions[0]), 2.0f, 1e-5f);
    // Width times point size at the far end: 2 * 3 = 6.
    EXPECT_NEAR(glm::length(mesh.positions[7] - mesh.positions[6]), 6.0f, 1e-5f);
}

TEST_F(MeshOnStraight, BadPathSettingsBuildNothing) {
    engine::LogCapture log;
    PathMeshGenerator path;
    path.width = 0.0f;
    path.Build(spline, mesh);
    EXPECT_TRUE(mesh.positions.empty());
    path.width = 1.0f;
    path.rowSpacing = -1.0;
    path.Build(spline, mesh);
    EXPECT_TRUE(mesh.positions.empty());
    // Positive, but 10 units at this spacing would take ten billion rows, so it is refused like
    // the others.
    path.rowSpacing = 1e-9;
    path.Build(spline, mesh);
    EXPECT_TRUE(mesh.positions.empty());
    EXPECT_EQ(log.Count("Path mesh on 'track': "), 3);
}

TEST_F(MeshOnStraight, RailsBendAndSleepersAreSetDown) {
    SplineMeshGenerator generator;
    // Five bent copies share the 10 units, so each plank is stretched from 1 to 2 units long and
    // the rail has no gaps.
    SplineMeshChannel rail{Plank(), 5, SplineMeshMode::Bend, {0.75f, 0.1f}, {0.1f, 1, 1}};
    SplineMeshChannel sleepers{Plank(0.2f), 4, SplineMeshMode::Place, {}, {2.0f, 1, 1}};
    generator.channels = {rail, sleepers};
    generator.Build(spline, mesh);
    // 5 rail copies and 4 sleepers make 9 planks of 4 vertices and 6 indices.
    EXPECT_EQ(mesh.positions.size(), 4u * 9u);
    EXPECT_EQ(mesh.indices.size(), 6u * 9u);
    ExpectFrontFacesFollowNormals(mesh);

    // The rail: 0.1 wide around x 0.75, lifted 0.1, over the whole length.
    MeshData railOnly;
    generator.channels = {rail};
    generator.Build(spline, railOnly);
    Box box = Bounds(railOnly);
    EXPECT_NEAR(box.min.x, 0.7f, 1e-5f);
    EXPECT_NEAR(box.max.x, 0.8f, 1e-5f);
    EXPECT_NEAR(box.min.y, 0.1f, 1e-5f);
    EXPECT_NEAR(box.min.z, 0.0f, 1e-5f);
    EXPECT_NEAR(box.max.z, 10.0f, 1e-4f);

    // Sleepers keep their depth and sit in the middle of their shares: 1.25, 3.75, 6.25, 8.75.
    MeshData sleepersOnly;
    generator.channels = {sleepers};
    generator.Build(spline, sleepersOnly);
    for (int copy = 0; copy < 4; ++copy) {
        const glm::vec3 back = sleepersOnly.positions[4 * copy];
        const glm::vec3 front = sleepersOnly.positions[4 * copy + 1];
        // What sits at the middle of the share is the mesh's own origin, here the plank's back
        // edge. Copy 1 therefore runs from 3.75 to 3.95.
        EXPECT_NEAR(back.z, 1.25f + 2.5f * copy, 1e-4f);
        EXPECT_NEAR(front.z - back.z, 0.2f, 1e-4f);
        EXPECT_NEAR(back.x, -1.0f, 1e-5f);
    }
}

TEST_F(MeshOnStraight, MirroredCopiesStillFaceOut) {
    SplineMeshGenerator generator;
    // A negative scale on one axis reverses the winding while the plank's normal still points up.
    // The generator has to turn the triangles back, in both modes.
    generator.channels = {{Plank(), 2, SplineMeshMode::Bend, {}, {-1.0f, 1, 1}},
                          {Plank(), 2, SplineMeshMode::Place, {}, {1.0f, 1, -1.0f}}};
    generator.Build(spline, mesh);
    ExpectFrontFacesFollowNormals(mesh);
}

TEST(SplineMeshOnCircle, BentCopiesFollowTheCurve) {
    Spline circle;
    circle.SetPoints(CirclePoints(16, 10.0f));
    circle.SetClosed(true);
    SplineMeshGenerator generator;
    generator.channels = {{Plank(), 32, SplineMeshMode::Bend, {}, {1, 1, 1}}};
    MeshData mesh;
    generator.Build(circle, mesh);
    ASSERT_EQ(mesh.positions.size(), 128u);
    for (size_t v = 0; v < mesh.positions.size(); v += 4) {
        // Left edge outside the circle, right edge inside (right points to the middle).
        EXPECT_NEAR(glm::length(mesh.positions[v]), 10.5f, 0.03f);
        EXPECT_NEAR(glm::length(mesh.positions[v + 3]), 9.5f, 0.03f);
    }
    ExpectFrontFacesFollowNormals(mesh);
}

TEST_F(MeshOnStraight, BadChannelsAreLeftOut) {
    engine::LogCapture log;
    MeshData broken = Plank();
    broken.indices[4] = 9;
    SplineMeshGenerator generator;
    // Counts of 0 and -4 are skipped without a message, while the bad index and the huge count are
    // logged, hence two lines. 1 << 21 is 2097152 copies, over 8 million vertices. The last
    // channel still builds its 2 * 4 = 8 vertices, so a bad channel does not stop those after it.
    generator.channels = {
        {broken, 3}, {Plank(), 0}, {Plank(), -4}, {Plank(), 1 << 21}, {Plank(), 2}};
    generator.Build(spline, mesh);
    EXPECT_EQ(mesh.positions.size(), 8u);
    EXPECT_TRUE(log.Contains("Spline mesh on 'track', channel 0: index 4 is 9, beyond the 4"));
    EXPECT_TRUE(log.Contains("Spline mesh on 'track', channel 3: 2097152 copies of 4 vertices"));
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(MeshDataProblem, NamesWhatIsWrong) {
    struct Case {
        MeshData mesh;
        std::string problem;
    };
    MeshData good = Plank();
    // Normals and texture coordinates may be missing altogether; once present, there must be one
    // for each position.
    MeshData bare;
    bare.positions = good.positions;
    bare.indices = good.indices;
    MeshData fewNormals = good;
    fewNormals.normals.pop_back();
    MeshData fewUvs = good;
    fewUvs.uvs.resize(1);
    MeshData partTriangle = good;
    partTriangle.indices.push_back(0);
    const Case cases[] = {
        {good, ""},
        {bare, ""},
        {fewNormals, "3 normals for 4 positions"},
        {fewUvs, "1 texture coordinates for 4 positions"},
        {partTriangle, "7 indices do not make whole triangles"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.mesh.Problem(), c.problem);
}

}  // namespace
}  // namespace trackside::spline
