#pragma once
// The sun's shadow map: a depth picture of the scene seen from the sun, covering what the
// camera sees out to a shadow distance. The covered square moves in whole texels so that
// shadow edges stay still while the camera moves.
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace trackside::render {

struct ShadowView {
    glm::mat4 cameraToWorld{1.0f};  // the camera's pose (inverse view)
    float fieldOfView = 60.0f;      // vertical, degrees
    float aspect = 16.0f / 9.0f;
    float nearPlane = 0.3f;
    float distance = 80.0f;  // how far from the camera shadows reach
};

// The sun's view-projection for the camera's view; `towardSun` points from the scene to the sun.
glm::mat4 FitShadow(const ShadowView& view, glm::vec3 towardSun, int resolution);

class ShadowMap {
  public:
    explicit ShadowMap(int resolution);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Binds the map for drawing casters and clears it.
    void Begin() const;
    void BindTexture(int unit) const;
    int resolution() const { return resolution_; }

  private:
    int resolution_;
    unsigned texture_ = 0;
    unsigned framebuffer_ = 0;
};

}  // namespace trackside::render
