#pragma once
// Static renderers merged into one mesh per material, shadow casting and square of ground, in
// world space, so that the still scenery costs a few draws and what is out of view is skipped
// by the square. The merge is redone only when something about the
// static renderers changed: which there are, their transforms, materials, shapes or meshes.
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <span>
#include <vector>

#include "engine/Object.h"
#include "render/GpuMesh.h"

namespace trackside::engine {
class Material;
class MeshRenderer;
}  // namespace trackside::engine

namespace trackside::render {

class MeshLibrary;

class StaticBatches {
  public:
    struct Batch {
        engine::Ptr<engine::Material> material;
        bool hasMaterial = false;  // false: the default look
        bool castShadows = true;
        GpuMesh mesh;
    };

    // A renderer with the square of ground its mesh lies in.
    struct Keyed {
        engine::MeshRenderer* renderer;
        std::int64_t cell;
    };

    void Update(const std::vector<engine::MeshRenderer*>& statics, MeshLibrary& meshes);
    const std::vector<Batch>& batches() const { return batches_; }
    // Times the merge was redone, for tests and measurements.
    int rebuildCount() const { return rebuilds_; }

  private:
    static std::uint64_t Signature(const std::vector<engine::MeshRenderer*>& statics);
    void Rebuild(const std::vector<engine::MeshRenderer*>& statics, MeshLibrary& meshes);
    // Adds a mesh, moved into the world by `model`, to the batch being built.
    void Append(const std::vector<Vertex>& mesh, std::span<const std::uint32_t> indices,
                const glm::mat4& model);

    std::uint64_t signature_ = 0;
    bool built_ = false;
    int rebuilds_ = 0;
    std::vector<Batch> batches_;
    std::vector<Keyed> sorted_;
    std::vector<Vertex> vertices_;
    std::vector<Vertex> meshVertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace trackside::render
