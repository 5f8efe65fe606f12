#pragma once
// Unlit camera-facing geometry built anew every frame (line bands, particles, lamp glows) and
// the GPU buffer it is streamed through. The buffer grows when a frame needs more; it never
// shrinks.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <vector>

namespace trackside::render {

struct EffectVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;
    glm::vec3 centre;  // of the sprite; lamp glows test it against the scene's depth
};

// A square of `size` metres facing the camera (its right and up axes).
void AppendSprite(std::vector<EffectVertex>& out, glm::vec3 centre, float size, glm::vec4 color,
                  glm::vec3 right, glm::vec3 up);
// A band `width` metres wide through the points, turned toward the camera at every point.
void AppendBand(std::vector<EffectVertex>& out, std::span<const glm::vec3> points, float width,
                glm::vec4 color, glm::vec3 cameraPosition);

class EffectBuffer {
  public:
    EffectBuffer();
    ~EffectBuffer();
    EffectBuffer(const EffectBuffer&) = delete;
    EffectBuffer& operator=(const EffectBuffer&) = delete;

    void Draw(std::span<const EffectVertex> vertices);

  private:
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    size_t capacity_ = 0;  // vertices
};

}  // namespace trackside::render
