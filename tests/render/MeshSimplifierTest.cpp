// Far meshes by vertex clustering: fewer triangles, the same way up, and the edges that meet
// other meshes left exactly where they were (a gap there would show the sky between squares).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <map>
#include <utility>
#include <vector>

#include "render/MeshSimplifier.h"

namespace trackside::test {
namespace {

using render::MeshSimplifier;
using render::Vertex;

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<float> detail;
};

// A hilly square of ground, `cells` steps of 4 m each way, clockwise seen from above; its outer
// ring of vertices keeps detail 0, the rest `detail`.
Mesh Ground(int cells, float detail) {
    Mesh m;
    const int n = cells + 1;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const float x = 4.0f * static_cast<float>(i), z = 4.0f * static_cast<float>(j);
            m.vertices.push_back({{x, 6.0f * std::sin(x / 30.0f) * std::cos(z / 25.0f), z},
                                  {0, 1, 0},
                                  {x / 10.0f, z / 10.0f}});
            const bool rim = i == 0 || j == 0 || i == cells || j == cells;
            m.detail.push_back(rim ? 0.0f : detail);
        }
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) {
            const auto a = static_cast<std::uint32_t>(j * n + i);
            const auto b = a + 1, c = a + static_cast<std::uint32_t>(n), d = c + 1;
            m.indices.insert(m.indices.end(), {a, c, d, a, d, b});
        }
    return m;
}

using Edge = std::pair<std::pair<float, float>, std::pair<float, float>>;

// The edges used by one triangle only, as pairs of ground positions (x, z), either way round.
std::vector<Edge> OpenEdges(const std::vector<Vertex>& vertices,
                            const std::vector<std::uint32_t>& indices) {
    std::map<Edge, int> uses;
    for (size_t t = 0; t + 2 < indices.size(); t += 3)
        for (size_t k = 0; k < 3; ++k) {
            const glm::vec3 a = vertices[indices[t + k]].position;
            const glm::vec3 b = vertices[indices[t + (k + 1) % 3]].position;
            std::pair<float, float> p{a.x, a.z}, q{b.x, b.z};
            if (q < p) std::swap(p, q);
            ++uses[{p, q}];
        }
    std::vector<Edge> open;
    for (const auto& [edge, count] : uses)
        if (count == 1) open.push_back(edge);
    return open;
}

TEST(MeshSimplifierTest, FarGroundHasFewerTrianglesTheSameWayUpAndTheSameRim) {
    // Detail 12 m merges about three grid steps; below one step nothing merges, and there is
    // no far mesh.
    const struct {
        float detail;
        bool fewer;
    } cases[] = {{12.0f, true}, {24.0f, true}, {2.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.detail);
        const Mesh ground = Ground(24, c.detail);
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        MeshSimplifier::Simplify(ground.vertices, ground.indices, ground.detail, vertices, indices);
        if (!c.fewer) {
            EXPECT_TRUE(indices.empty());
            continue;
        }
        ASSERT_EQ(indices.size() % 3, 0u);
        EXPECT_LT(indices.size(), ground.indices.size() / 2);
        for (size_t t = 0; t + 2 < indices.size(); t += 3) {
            const glm::vec3 a = vertices[indices[t]].position,
                            b = vertices[indices[t + 1]].position,
                            d = vertices[indices[t + 2]].position;
            // The same way up as every triangle of the ground.
            EXPECT_GT(glm::cross(b - a, d - a).y, 0.0f) << "triangle " << t / 3;
        }
        // Every far vertex is one of the ground's own, so the far mesh lies on the ground.
        for (const Vertex& v : vertices)
            EXPECT_TRUE(std::any_of(ground.vertices.begin(), ground.vertices.end(),
                                    [&](const Vertex& g) { return g.position == v.position; }));
        EXPECT_EQ(OpenEdges(vertices, indices), OpenEdges(ground.vertices, ground.indices));
    }
}

TEST(MeshSimplifierTest, AMeshThatMayLoseNoDetailGivesNoFarMesh) {
    const Mesh ground = Ground(6, 0.0f);
    std::vector<Vertex> vertices{Vertex{}};
    std::vector<std::uint32_t> indices{0, 0, 0};
    MeshSimplifier::Simplify(ground.vertices, ground.indices, ground.detail, vertices, indices);
    EXPECT_TRUE(vertices.empty());
    EXPECT_TRUE(indices.empty());
}

}  // namespace
}  // namespace trackside::test
