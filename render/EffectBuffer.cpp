/*
 * Builds camera-facing squares and bands as plain triangle lists and streams them to the GPU. The
 * Append functions only add to the caller's list, so many shapes can share one Draw. Draw binds
 * the vertex array and buffer but no shader or blend state, which the caller must set; a current
 * GL context is needed from construction to destruction.
 */
#include "render/EffectBuffer.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <glm/geometric.hpp>

namespace trackside::render {

// right and up must have unit length for size to be the edge: size 2 puts the corners 1 to each
// side of the centre. The two triangles share the diagonal from a to c.
void AppendSprite(std::vector<EffectVertex>& out, glm::vec3 centre, float size, glm::vec4 color,
                  glm::vec3 right, glm::vec3 up) {
    const glm::vec3 r = right * (size * 0.5f);
    const glm::vec3 u = up * (size * 0.5f);
    const EffectVertex a{centre - r - u, {0, 0}, color, centre};
    const EffectVertex b{centre + r - u, {1, 0}, color, centre};
    const EffectVertex c{centre + r + u, {1, 1}, color, centre};
    const EffectVertex d{centre - r + u, {0, 1}, color, centre};
    out.insert(out.end(), {a, b, c, a, c, d});
}

void AppendBand(std::vector<EffectVertex>& out, std::span<const glm::vec3> points, float width,
                glm::vec4 color, glm::vec3 cameraPosition) {
    // Written as a negation so that a NaN width is refused too.
    if (points.size() < 2 || !(width > 0.0f)) return;
    EffectVertex previousLeft{}, previousRight{};
    for (size_t i = 0; i < points.size(); ++i) {
        const glm::vec3 p = points[i];
        // Runs from the previous point to the next, so a joint gets one direction that both its
        // segments share; the end points use their single neighbour.
        const glm::vec3 along =
            points[i + 1 < points.size() ? i + 1 : i] - points[i > 0 ? i - 1 : i];
        glm::vec3 side = glm::cross(along, cameraPosition - p);
        float len = glm::length(side);
        if (len < 1e-6f) {
            // Seen end on: any direction across the line will do.
            side = glm::cross(along, glm::vec3(0, 1, 0));
            len = glm::length(side);
            // Also zero for a vertical line or coinciding neighbours. A fixed axis with length 1
            // keeps the division below valid.
            if (len < 1e-6f) {
                side = glm::vec3(1, 0, 0);
                len = 1.0f;
            }
        }
        side *= width * 0.5f / len;
        // Counts points, not distance: five points get 0, 0.25, 0.5, 0.75 and 1. The check for two
        // points keeps the divisor above zero.
        const float v = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        const EffectVertex left{p - side, {0, v}, color, p};
        const EffectVertex right{p + side, {1, v}, color, p};
        if (i > 0)
            out.insert(out.end(), {previousLeft, previousRight, right, previousLeft, right, left});
        previousLeft = left;
        previousRight = right;
    }
}

EffectBuffer::EffectBuffer() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    // Must be bound before the attribute calls, since each one records the buffer bound at that
    // moment.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(EffectVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(EffectVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(EffectVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(EffectVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(EffectVertex, centre)));
    glBindVertexArray(0);
}

EffectBuffer::~EffectBuffer() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void EffectBuffer::Draw(std::span<const EffectVertex> vertices) {
    if (vertices.empty()) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // A fresh store each draw, so that the GPU need not finish the last draw from it first.
    if (vertices.size() > capacity_) capacity_ = vertices.size() * 2;
    // Allocates the full capacity but fills only the part in use. Growing to 100 vertices reserves
    // 200, so a later draw of 150 keeps that size.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(EffectVertex)),
                 nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0,
                    static_cast<GLsizeiptr>(vertices.size() * sizeof(EffectVertex)),
                    vertices.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

}  // namespace trackside::render
