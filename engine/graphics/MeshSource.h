#pragma once
// What a mesh generator on an object offers its MeshRenderer: the triangles it built, and a
// version that changes whenever it rebuilds them so that the renderer uploads them again.
// Generators implement this next to being a component; a renderer with the Generated mesh
// draws the meshes of every generator on its own object.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>

namespace trackside::engine {

// Every three indices make a triangle, clockwise seen from its front. Normals and texture
// coordinates are either one per position or left out.
struct MeshView {
    std::span<const glm::vec3> positions;
    std::span<const glm::vec3> normals;
    std::span<const glm::vec2> uvs;
    std::span<const std::uint32_t> indices;
    // Positions already in world space (generators that follow a spline build so); otherwise
    // they are in the object's frame.
    bool worldSpace = false;
};

class MeshSource {
  public:
    virtual ~MeshSource() = default;
    // Brings the mesh up to date (a generator that builds lazily builds here) and tells the
    // version of what RenderMesh() gives.
    virtual std::uint64_t MeshVersion() = 0;
    // Valid until the generator builds again.
    virtual MeshView RenderMesh() = 0;
};

}  // namespace trackside::engine
