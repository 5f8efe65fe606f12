#pragma once
// Static renderers merged into one mesh per material, shadow casting and square of ground, in
// world space, so that the still scenery costs a few draws and what is out of view is skipped
// by the square. A mesh larger than a square (the terrain, the track) is cut along the squares
// by its triangles, so that only its squares in view are drawn. The merge is redone only when
// something about the static renderers changed: which there are, their transforms, materials,
// shapes or meshes.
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
        // Drawn instead of `mesh` far from the camera; empty when the mesh keeps its detail.
        // Its edges along the square's border are those of `mesh`, so that no gap opens
        // between squares drawn in different detail.
        GpuMesh far;
    };

    // Meshes larger than this across (the ground, the terrain) receive shadows but cast none:
    // the sun is high and they would only fill the shadow map.
    static constexpr float kMaxCasterRadius = 40.0f;

    void Update(const std::vector<engine::MeshRenderer*>& statics, MeshLibrary& meshes);
    const std::vector<Batch>& batches() const { return batches_; }
    // Times the merge was redone, for tests and measurements.
    int rebuildCount() const { return rebuilds_; }

  private:
    static std::uint64_t Signature(const std::vector<engine::MeshRenderer*>& statics);
    void Rebuild(const std::vector<engine::MeshRenderer*>& statics, MeshLibrary& meshes);
    // A triangle of the merged meshes (indices into vertices_) and the batch it goes to.
    struct Triangle {
        const engine::MeshRenderer* renderer;
        bool castShadows;
        std::int64_t cell;
        std::uint32_t corners[3];
    };
    // Adds a renderer's mesh, moved into the world by `model`, to vertices_ and its triangles
    // to triangles_, each with the square it lies in.
    void Append(const engine::MeshRenderer& r, const std::vector<Vertex>& mesh,
                std::span<const std::uint32_t> indices, const glm::mat4& model, float farDetail);
    void Assign(std::uint32_t firstVertex, size_t firstTriangle);

    std::uint64_t signature_ = 0;
    bool built_ = false;
    int rebuilds_ = 0;
    std::vector<Batch> batches_;
    // Only while merging.
    std::vector<Vertex> vertices_;
    std::vector<Triangle> triangles_;
    std::vector<Vertex> meshVertices_;
    // Per merged vertex: the detail its mesh may lose far away (metres), and whether it lies
    // on the border between squares (used by triangles of two).
    std::vector<float> farDetail_;
    std::vector<bool> border_;
};

}  // namespace trackside::render
