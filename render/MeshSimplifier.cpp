/*
 * Builds a coarser mesh by merging nearby vertices. A first pass puts each vertex in a cluster, a
 * second picks the cluster member that stands for it, and a third rewrites the triangles in terms
 * of those members. Output vertices are copies of input vertices, so their normals and colours
 * need no blending.
 */
#include "render/MeshSimplifier.h"

#include <algorithm>
#include <array>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <limits>
#include <map>
#include <set>

namespace trackside::render {

// `detail` must have an entry for each vertex, and the indices must lie within `vertices`; neither
// is checked.
void MeshSimplifier::Simplify(std::span<const Vertex> vertices,
                              std::span<const std::uint32_t> indices, std::span<const float> detail,
                              std::vector<Vertex>& outVertices,
                              std::vector<std::uint32_t>& outIndices) {
    outVertices.clear();
    outIndices.clear();
    if (std::none_of(detail.begin(), detail.end(), [](float d) { return d > 0.0f; })) return;

    struct Cluster {
        glm::dvec3 sum{0.0};
        int members = 0;
        std::uint32_t chosen = 0;
        float best = std::numeric_limits<float>::max();
    };
    std::vector<Cluster> clusters;
    std::map<std::array<std::int64_t, 4>, std::uint32_t> byCube;
    std::vector<std::uint32_t> clusterOf(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const float size = detail[i];
        auto id = static_cast<std::uint32_t>(clusters.size());
        if (size > 0.0f) {
            const glm::vec3 c = glm::floor(vertices[i].position / size);
            // Rounding down keeps cubes on either side of zero apart: at size 2, x = -1 falls in
            // cube -1 and x = 1 in cube 0. The size in thousandths is part of the key, so that
            // cubes of different widths do not mix.
            const std::array<std::int64_t, 4> key{
                static_cast<std::int64_t>(c.x), static_cast<std::int64_t>(c.y),
                static_cast<std::int64_t>(c.z), static_cast<std::int64_t>(size * 1000.0f)};
            // A known cube gives back its cluster. Otherwise the proposed id is stored, and being
            // equal to the number of clusters it makes the next line add one, as it does for a
            // vertex of detail 0.
            id = byCube.try_emplace(key, id).first->second;
        }
        if (id == clusters.size()) clusters.emplace_back();
        clusterOf[i] = id;
        clusters[id].sum += glm::dvec3(vertices[i].position);
        ++clusters[id].members;
    }
    for (size_t i = 0; i < vertices.size(); ++i) {
        Cluster& c = clusters[clusterOf[i]];
        const glm::vec3 mean(c.sum / static_cast<double>(c.members));
        const float d = glm::distance(mean, vertices[i].position);
        // On a tie the earlier vertex stays, so the same input gives the same mesh.
        if (d < c.best) {
            c.best = d;
            c.chosen = static_cast<std::uint32_t>(i);
        }
    }

    constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> outIndex(clusters.size(), kNone);
    std::set<std::array<std::uint32_t, 3>> kept;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        std::array<std::uint32_t, 3> c{};
        glm::vec3 before[3], after[3];
        for (size_t k = 0; k < 3; ++k) {
            const std::uint32_t i = indices[t + k];
            c[k] = clusterOf[i];
            before[k] = vertices[i].position;
            after[k] = vertices[clusters[c[k]].chosen].position;
        }
        if (c[0] == c[1] || c[1] == c[2] || c[0] == c[2]) continue;
        const glm::vec3 was = glm::cross(before[1] - before[0], before[2] - before[0]);
        const glm::vec3 is = glm::cross(after[1] - after[0], after[2] - after[0]);
        // Drops triangles that turned by 90 degrees or more or lost their area; written as a
        // negation, the test drops NaN too.
        if (!(glm::dot(was, is) > 0.0f)) continue;
        // Two triangles that became one are kept once: rotated to start at their least corner.
        std::rotate(c.begin(), std::min_element(c.begin(), c.end()), c.end());
        // Rotating keeps the winding: (5, 2, 7) becomes (2, 7, 5), while its back side (2, 5, 7)
        // counts as another triangle.
        if (!kept.insert(c).second) continue;
        for (std::uint32_t id : c) {
            if (outIndex[id] == kNone) {
                outIndex[id] = static_cast<std::uint32_t>(outVertices.size());
                outVertices.push_back(vertices[clusters[id].chosen]);
            }
            outIndices.push_back(outIndex[id]);
        }
    }
    // Nothing was dropped, so the copy would save no triangles; empty outputs tell the caller so.
    if (outIndices.size() < indices.size()) return;
    outVertices.clear();
    outIndices.clear();
}

}  // namespace trackside::render
