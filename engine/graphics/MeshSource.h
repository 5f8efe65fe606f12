#pragma once
// What a mesh generator on an object offers its MeshRenderer: the triangles it built, and a
// version that changes whenever it rebuilds them so that the renderer uploads them again.
// Generators implement this next to being a component; a renderer with the Generated mesh
// draws the meshes of every generator on its own object.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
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
    // Optional, one per position: a colour multiplying the material's, and how the vertex
    // turns with TurnAngle() (w 0 fixed; w -1 about the X axis through xyz; w > 0 round a
    // crank of radius w in the YZ plane, level all the way round).
    std::span<const glm::vec4> colors;
    std::span<const glm::vec4> turns;
};

class MeshSource {
  public:
    virtual ~MeshSource() = default;
    // Brings the mesh up to date (a generator that builds lazily builds here) and tells the
    // version of what RenderMesh() gives.
    virtual std::uint64_t MeshVersion() = 0;
    // Valid until the generator builds again.
    virtual MeshView RenderMesh() = 0;
    // Generators that give the same mesh return the same non-null pointer here: the renderer
    // then keeps one GPU copy for all of them.
    virtual const void* SharedMesh() const { return nullptr; }
    // Radians the turning vertices are turned by now.
    virtual float TurnAngle() const { return 0.0f; }
    // How many metres of detail may merge away where the mesh is drawn far from the camera (a
    // smooth ground may lose its finer grid there); 0 keeps the mesh whole at every distance.
    virtual float FarDetail() const { return 0.0f; }
};

}  // namespace trackside::engine
