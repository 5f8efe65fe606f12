#pragma once
// The GPU meshes the renderer draws from: the built-in shapes, uploaded once, and the meshes
// of mesh generators, uploaded again whenever their version changes.
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/MeshSource.h"
#include "render/GpuMesh.h"
#include "spline/MeshData.h"

namespace trackside::engine {
class Component;
}

namespace trackside::render {

// A generator's mesh turned into renderer vertices: missing normals are worked out from the
// triangles, missing texture coordinates are zero. False (with `problem` set) when the view
// does not describe a mesh.
bool ToVertices(const engine::MeshView& view, std::vector<Vertex>& out, std::string& problem);

class MeshLibrary {
  public:
    MeshLibrary();
    ~MeshLibrary();
    MeshLibrary(const MeshLibrary&) = delete;
    MeshLibrary& operator=(const MeshLibrary&) = delete;

    const GpuMesh& Shape(engine::MeshShape shape) const { return shapes_[Index(shape)]; }
    const spline::MeshData& ShapeData(engine::MeshShape shape) const {
        return shapeData_[Index(shape)];
    }

    // A renderer draws the meshes of up to this many generators on its object.
    static constexpr int kMaxSources = 4;
    struct GeneratedMesh {
        const GpuMesh* mesh = nullptr;
        bool worldSpace = false;
        float turn = 0.0f;  // radians, for the mesh's turning vertices
    };
    // The meshes of the generators on the renderer's object, into `out`; returns how many.
    // None (and one log line per renderer) when there is no generator or a mesh is broken;
    // none, silently, while a generator has built no triangles.
    int Generated(const engine::MeshRenderer& renderer, GeneratedMesh (&out)[kMaxSources]);
    // The generators on the renderer's object (and the components they are); returns how many.
    static int SourcesOf(const engine::MeshRenderer& renderer,
                         engine::MeshSource* (&sources)[kMaxSources],
                         const engine::Component* (&owners)[kMaxSources]);

    // Forgets the meshes of generators that are gone.
    void Collect();
    // Logs once per renderer why it draws nothing.
    void WarnOnce(const engine::MeshRenderer& renderer, const std::string& why);

  private:
    static size_t Index(engine::MeshShape shape) { return static_cast<size_t>(shape); }

    struct Entry {
        engine::Ptr<engine::Component> owner;
        std::uint64_t version = 0;
        bool uploaded = false;
        bool broken = false;
        bool worldSpace = false;
        GpuMesh mesh;
    };
    static constexpr size_t kShapeCount = static_cast<size_t>(engine::MeshShape::Generated) + 1;
    std::array<GpuMesh, kShapeCount> shapes_;
    std::array<spline::MeshData, kShapeCount> shapeData_;
    std::unordered_map<const engine::Component*, Entry> generated_;
    // Meshes that generators share (MeshSource::SharedMesh), kept as long as the library.
    std::unordered_map<const void*, Entry> shared_;
    std::vector<engine::Ptr<engine::MeshRenderer>> warned_;
    std::vector<Vertex> scratch_;
};

}  // namespace trackside::render
