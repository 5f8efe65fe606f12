#pragma once
// A triangle mesh in GPU buffers, with its bounding sphere for culling. Uploading again reuses
// the buffers.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <span>

namespace trackside::render {

struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    glm::vec4 color{1.0f};
    glm::vec4 turn{0.0f};  // as engine::MeshView::turns
};

struct Bounds {
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
};

class GpuMesh {
  public:
    GpuMesh();
    ~GpuMesh();
    GpuMesh(GpuMesh&& other) noexcept;
    GpuMesh& operator=(GpuMesh&& other) noexcept;
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    void Draw() const;
    bool empty() const { return indexCount_ == 0; }
    int indexCount() const { return indexCount_; }
    const Bounds& bounds() const { return bounds_; }

  private:
    void Release();
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    unsigned ibo_ = 0;
    int indexCount_ = 0;
    Bounds bounds_;
};

// The sphere around the points (centre of their box, radius to the farthest).
Bounds BoundsOf(std::span<const Vertex> vertices);

}  // namespace trackside::render
