#pragma once
// A triangle mesh as plain arrays, the form the renderer draws. Every three indices make a
// triangle whose corners run clockwise seen from its front, the side its normals face
// (X right, Y up, Z forward). Generated meshes give every vertex a normal and a texture
// coordinate; a source mesh may leave either out.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace trackside::spline {

struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;

    // Keeps the capacity, so a mesh rebuilt into the same object allocates only when it grows.
    void Clear();
    // Empty when the mesh is usable; otherwise what is wrong with it, for a log line.
    // Normals and texture coordinates may be missing altogether, not in part.
    std::string Problem() const;
};

// Generators refuse to build more vertices than this into one mesh.
constexpr std::size_t kMaxGeneratedVertices = std::size_t{1} << 22;

}  // namespace trackside::spline
