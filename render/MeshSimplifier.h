#pragma once
// A coarser copy of a mesh for drawing far from the camera, by vertex clustering: the vertices
// in each cube of space as wide as their detail merge into the one of them nearest their mean,
// and the triangles that vanish or fold over are dropped. A vertex of detail 0 never moves, so
// that edges shared with other meshes (a neighbouring square of ground) stay where they are.
#include <cstdint>
#include <span>
#include <vector>

#include "render/GpuMesh.h"

namespace trackside::render {

class MeshSimplifier {
  public:
    // `detail` holds metres per vertex. Leaves `outVertices` and `outIndices` empty when
    // merging would drop no triangle.
    static void Simplify(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                         std::span<const float> detail, std::vector<Vertex>& outVertices,
                         std::vector<std::uint32_t>& outIndices);
};

}  // namespace trackside::render
