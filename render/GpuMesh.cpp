/*
 * Owns one vertex array with its vertex and index buffers, created by the first Upload and deleted
 * by Release. Upload fills the buffers and recomputes the count and bounding sphere; Draw relies
 * on the state the vertex array recorded. All but moves from or destruction of an empty mesh need
 * a current GL context.
 */
#include "render/GpuMesh.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <glm/geometric.hpp>
#include <utility>

namespace trackside::render {

GpuMesh::GpuMesh() = default;

GpuMesh::~GpuMesh() {
    Release();
}

// Zeroing the source's names leaves its destructor nothing to delete, so each GL object keeps a
// single owner.
GpuMesh::GpuMesh(GpuMesh&& other) noexcept
    : vao_(std::exchange(other.vao_, 0)),
      vbo_(std::exchange(other.vbo_, 0)),
      ibo_(std::exchange(other.ibo_, 0)),
      indexCount_(std::exchange(other.indexCount_, 0)),
      bounds_(other.bounds_) {}

GpuMesh& GpuMesh::operator=(GpuMesh&& other) noexcept {
    // Without this test, self-assignment would release the very buffers it is about to take.
    if (this != &other) {
        Release();
        vao_ = std::exchange(other.vao_, 0);
        vbo_ = std::exchange(other.vbo_, 0);
        ibo_ = std::exchange(other.ibo_, 0);
        indexCount_ = std::exchange(other.indexCount_, 0);
        bounds_ = other.bounds_;
    }
    return *this;
}

// Leaves indexCount_ as it was; the destructor has no more use for it and move assignment
// overwrites it next.
void GpuMesh::Release() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
    vao_ = vbo_ = ibo_ = 0;
}

void GpuMesh::Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    // The vertex array remembers the attribute layout and the index buffer, so this setup is
    // needed once. Attribute numbers 0 to 4 must match the inputs of the shaders that draw the
    // mesh.
    if (!vao_) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ibo_);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, color)));
        glEnableVertexAttribArray(4);
        glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, turn)));
    }
    glBindVertexArray(vao_);
    // The vertex array restores the index buffer binding but not this one, so it is bound again on
    // each upload.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()),
                 indices.data(), GL_STATIC_DRAW);
    // Unbound so that a later index buffer binding elsewhere cannot replace the one recorded here.
    glBindVertexArray(0);
    indexCount_ = static_cast<int>(indices.size());
    bounds_ = BoundsOf(vertices);
}

void GpuMesh::Draw() const {
    if (indexCount_ == 0) return;
    glBindVertexArray(vao_);
    // With an index buffer bound, the null pointer means offset 0 in it.
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

// Two passes: the first finds the box, the second the farthest vertex from its centre. Points
// (0,0,0), (4,0,0) and (0,2,0) give centre (2,1,0) and radius about 2.24. No vertices give a zero
// sphere at the origin.
Bounds BoundsOf(std::span<const Vertex> vertices) {
    if (vertices.empty()) return {};
    glm::vec3 lo = vertices[0].position, hi = lo;
    for (const Vertex& v : vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    Bounds b;
    b.centre = (lo + hi) * 0.5f;
    for (const Vertex& v : vertices)
        b.radius = glm::max(b.radius, glm::distance(b.centre, v.position));
    return b;
}

}  // namespace trackside::render
