/*
 * Checks the meshes behind the renderer's shapes, both the built-in ones and those handed over as
 * a MeshView. Built-in shapes are measured for their bounds, unit normals and winding, with the
 * expected bounds in a table. Handed-over meshes go through ToVertices, which either fills the
 * vertex list, working out normals when there are none, or returns false with a message naming the
 * problem.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/Log.h"
#include "engine/graphics/MeshSource.h"
#include "render/MeshLibrary.h"
#include "render/ShapeMeshes.h"

namespace trackside::test {
namespace {

using engine::MeshShape;

TEST(ShapeMeshesTest, EveryShapeHasItsSizeAndFacesOutward) {
    struct Case {
        MeshShape shape;
        glm::vec3 lo, hi;
    };
    const Case cases[] = {
        {MeshShape::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {MeshShape::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {MeshShape::Cylinder, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
        {MeshShape::Capsule, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
        {MeshShape::Cone, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {MeshShape::Plane, {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shape));
        spline::MeshData m;
        render::BuildShape(c.shape, m);
        // These are fatal checks because the loops below index positions and normals by what the
        // mesh holds.
        ASSERT_EQ(m.Problem(), "");
        ASSERT_FALSE(m.indices.empty());
        ASSERT_EQ(m.normals.size(), m.positions.size());
        ASSERT_EQ(m.uvs.size(), m.positions.size());
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const glm::vec3& p : m.positions) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(lo[k], c.lo[k], 1e-4f);
            EXPECT_NEAR(hi[k], c.hi[k], 1e-4f);
        }
        for (const glm::vec3& n : m.normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
        // Clockwise seen from the front: the front is where cross(b - a, c - a) points, the side
        // of the normals, and for these closed shapes (and the plane, up) away from the middle.
        for (size_t t = 0; t < m.indices.size(); t += 3) {
            const glm::vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                            d = m.positions[m.indices[t + 2]];
            const glm::vec3 face = glm::cross(b - a, d - a);
            // On curved sides the normals differ from corner to corner, so their sum stands for
            // the side the triangle should face.
            ASSERT_GT(glm::dot(face, m.normals[m.indices[t]] + m.normals[m.indices[t + 1]] +
                                         m.normals[m.indices[t + 2]]),
                      0.0f);
            // The middle of a triangle can serve as its outward direction because these shapes are
            // centred on the origin. The plane lies in y = 0, where that vector would be at right
            // angles to the face and the product zero, so it takes a fixed up instead.
            const glm::vec3 outward =
                c.shape == MeshShape::Plane ? glm::vec3(0, 1, 0) : (a + b + d) / 3.0f;
            ASSERT_GT(glm::dot(face, outward), 0.0f) << "triangle " << t / 3;
        }
    }
    spline::MeshData none;
    // Generated has no built-in geometry, so the mesh stays empty.
    render::BuildShape(MeshShape::Generated, none);
    EXPECT_TRUE(none.positions.empty());
}

TEST(ShapeMeshesTest, GeneratedMeshesAreCheckedAndGetNormalsWhenTheyHaveNone) {
    // With a at the origin, cross(b - a, c - a) is (0, 1, 0) x (1, 0, 0) = (0, 0, -1), the normal
    // expected below.
    const glm::vec3 positions[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    const std::uint32_t indices[] = {0, 1, 2};
    engine::MeshView view;
    view.positions = positions;
    view.indices = indices;
    std::vector<render::Vertex> out;
    std::string problem;
    ASSERT_TRUE(render::ToVertices(view, out, problem)) << problem;
    ASSERT_EQ(out.size(), 3u);
    // Clockwise seen from -Z: the triangle faces -Z.
    for (const render::Vertex& v : out)
        EXPECT_NEAR(glm::distance(v.normal, glm::vec3(0, 0, -1)), 0.0f, 1e-5f);

    struct Broken {
        std::vector<glm::vec3> normals;
        std::vector<std::uint32_t> indices;
        std::string problem;
    };
    // Normals may be absent but not partial, indices come in threes, and with 3 positions the
    // highest valid index is 2, so 3 is refused.
    const Broken cases[] = {
        {{{0, 0, 1}}, {0, 1, 2}, "1 normals for 3 positions"},
        {{}, {0, 1}, "2 indices do not make whole triangles"},
        {{}, {0, 1, 3}, "an index beyond the 3 positions"},
    };
    for (const Broken& b : cases) {
        engine::MeshView bad;
        bad.positions = positions;
        bad.normals = b.normals;
        bad.indices = b.indices;
        EXPECT_FALSE(render::ToVertices(bad, out, problem));
        EXPECT_EQ(problem, b.problem);
    }
}

}  // namespace
}  // namespace trackside::test
