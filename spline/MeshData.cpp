/*
 * Empties a mesh's arrays and checks that they fit together before the mesh is used.
 */
#include "spline/MeshData.h"

namespace trackside::spline {

void MeshData::Clear() {
    positions.clear();
    normals.clear();
    uvs.clear();
    indices.clear();
}

// Reports the first fault found, checking array sizes before index values. With 3 positions the
// valid indices are 0 to 2, so a 3 is reported. A mesh with no data at all passes.
std::string MeshData::Problem() const {
    const std::size_t count = positions.size();
    if (!normals.empty() && normals.size() != count) {
        return std::to_string(normals.size()) + " normals for " + std::to_string(count) +
               " positions";
    }
    if (!uvs.empty() && uvs.size() != count) {
        return std::to_string(uvs.size()) + " texture coordinates for " + std::to_string(count) +
               " positions";
    }
    if (indices.size() % 3 != 0) {
        return std::to_string(indices.size()) + " indices do not make whole triangles";
    }
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] >= count) {
            return "index " + std::to_string(i) + " is " + std::to_string(indices[i]) +
                   ", beyond the " + std::to_string(count) + " positions";
        }
    }
    return {};
}

}  // namespace trackside::spline
