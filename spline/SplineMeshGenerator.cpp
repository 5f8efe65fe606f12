/*
 * Turns channels of source meshes into one world-space mesh along a spline. Build empties the
 * output and appends the channels in order, so a later channel has only the vertex room that
 * earlier ones left. A channel is checked in full before anything is appended, so one that is left
 * out adds no partial geometry. After that, vertices are carried by spline frames: one frame per
 * vertex when bending, one per copy when placing.
 */
#include "spline/SplineMeshGenerator.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>

#include "engine/Log.h"
#include "spline/Spline.h"

namespace trackside::spline {
namespace {

struct Extent {
    float min = 0.0f;
    float max = 0.0f;
};

// Needs at least one position, because the first vertex seeds both ends. Starting from 0 instead
// would stretch the extent of a mesh that lies wholly on one side of the origin.
Extent ExtentAlongZ(const MeshData& mesh) {
    Extent extent{mesh.positions.front().z, mesh.positions.front().z};
    for (const glm::vec3& p : mesh.positions) {
        extent.min = std::min(extent.min, p.z);
        extent.max = std::max(extent.max, p.z);
    }
    return extent;
}

// Divides by a scale factor without blowing up when it is 0.
float InverseScale(float scale) {
    constexpr float kTiny = 1e-6f;
    // The sign survives the replacement: 0 gives 1000000 and -0 gives -1000000, while a scale of
    // -2 gives -0.5.
    return 1.0f / (std::abs(scale) < kTiny ? std::copysign(kTiny, scale) : scale);
}

}  // namespace

void SplineMeshGenerator::Build(const Spline& spline, MeshData& out) const {
    out.Clear();
    for (size_t i = 0; i < channels.size(); ++i) BuildChannel(spline, static_cast<int>(i), out);
}

void SplineMeshGenerator::BuildChannel(const Spline& spline, int index, MeshData& out) const {
    const SplineMeshChannel& channel = channels[static_cast<size_t>(index)];
    const MeshData& source = channel.mesh;
    if (channel.count <= 0 || source.positions.empty()) return;
    const std::string where =
        "Spline mesh on '" + spline.Name() + "', channel " + std::to_string(index) + ": ";
    if (std::string problem = source.Problem(); !problem.empty()) {
        engine::Log::Error(where + problem + "; left out");
        return;
    }
    const size_t count = static_cast<size_t>(channel.count);
    const size_t vertices = source.positions.size();
    // Dividing the remaining room avoids the overflow that count * vertices could cause. With room
    // for 100 vertices and a source of 30, the limit is 3 copies, so 4 are refused. The
    // empty-source check above keeps the divisor from being 0.
    if (count > (kMaxGeneratedVertices - out.positions.size()) / vertices) {
        engine::Log::Error(where + std::to_string(count) + " copies of " +
                           std::to_string(vertices) + " vertices are too many; left out");
        return;
    }
    const double length = spline.Length();
    // Sampling below divides distances by the length, so a spline without length must stop here.
    if (length <= 0.0) return;

    const bool bend = channel.mode == SplineMeshMode::Bend;
    const Extent extent = ExtentAlongZ(source);
    const float depth = extent.max - extent.min;
    // A spline of length 100 with 4 copies gives shares of 25; copy 1 covers 25 to 50.
    const double share = length / static_cast<double>(count);
    // Mirroring scales turn triangles inside out; swapping two corners keeps them facing out.
    const float handedness = channel.scale.x * channel.scale.y * (bend ? 1.0f : channel.scale.z);
    // Two negative factors cancel out: scale (-1, 1, 1) is mirrored, (-1, -1, 1) is not. When
    // bending, z is left out because it does not shape the copy.
    const bool mirrored = handedness < 0.0f;
    // How much the source is stretched along the track, for turning its normals.
    const float along =
        bend ? (depth > 0.0f ? static_cast<float>(share) / depth : 1.0f) : channel.scale.z;

    out.positions.reserve(out.positions.size() + count * vertices);
    out.normals.reserve(out.normals.size() + count * vertices);
    out.uvs.reserve(out.uvs.size() + count * vertices);
    out.indices.reserve(out.indices.size() + count * source.indices.size());

    for (size_t copy = 0; copy < count; ++copy) {
        const double shareStart = share * static_cast<double>(copy);
        // Source indices count from the copy's own first vertex, so they are shifted by the
        // vertices already written, including those of earlier channels.
        const auto base = static_cast<std::uint32_t>(out.positions.size());
        // A placed copy shares this one frame among its vertices, which keeps it rigid. For length
        // 100 and 4 copies, copy 1 samples percent (25 + 12.5) / 100 = 0.375.
        const SplineSample middle =
            bend ? SplineSample{} : spline.Evaluate((shareStart + 0.5 * share) / length);
        for (size_t v = 0; v < vertices; ++v) {
            const glm::vec3 p = source.positions[v];
            // Maps the source's z extent onto the share: with z from -1 to 3, a vertex at z 0 gets
            // t 0.25. A source with no depth sits at the middle of its share. The t 1 end of one
            // copy and the t 0 end of the next sample the same place, so bent copies join.
            const double t = depth > 0.0f ? (p.z - extent.min) / depth : 0.5;
            const SplineSample frame =
                bend ? spline.Evaluate((shareStart + t * share) / length) : middle;
            const float forwardShift = bend ? 0.0f : p.z * channel.scale.z;
            const float x = (p.x * channel.scale.x + channel.offset.x) * frame.size;
            const float y = (p.y * channel.scale.y + channel.offset.y) * frame.size;
            out.positions.push_back(frame.position + frame.right * x + frame.up * y +
                                    frame.forward * forwardShift);
            if (source.normals.empty()) {
                out.normals.push_back(frame.up);
            } else {
                const glm::vec3 n = source.normals[v];
                // Normals take the inverse of the scale, otherwise they would tilt off an unevenly
                // scaled surface. With x scaled by 2, a normal (1, 1, 0) becomes (0.5, 1, 0)
                // before it is normalized.
                const glm::vec3 turned =
                    frame.right * (n.x * InverseScale(channel.scale.x * frame.size)) +
                    frame.up * (n.y * InverseScale(channel.scale.y * frame.size)) +
                    frame.forward * (n.z * InverseScale(along));
                // A zero source normal cannot be normalized, so the frame's up takes its place.
                out.normals.push_back(glm::length(turned) > 0.0f ? glm::normalize(turned)
                                                                 : frame.up);
            }
            out.uvs.push_back(source.uvs.empty() ? glm::vec2(0.0f) : source.uvs[v]);
        }
        // Reads whole triples, so the index count must be a multiple of three. A mirrored triangle
        // 0, 1, 2 is written as 0, 2, 1.
        for (size_t i = 0; i < source.indices.size(); i += 3) {
            out.indices.push_back(base + source.indices[i]);
            out.indices.push_back(base + source.indices[i + (mirrored ? 2 : 1)]);
            out.indices.push_back(base + source.indices[i + (mirrored ? 1 : 2)]);
        }
    }
}

}  // namespace trackside::spline
