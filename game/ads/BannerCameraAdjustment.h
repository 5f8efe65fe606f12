#pragma once
// Keeps a scene camera clear of the banner advert by narrowing its viewport while a banner shows.
// It must never touch the ad network itself; the ad manager tells it when.
#include <glm/vec4.hpp>

#include "engine/Component.h"

namespace trackside {

namespace engine {
class Camera;
}

// Shrinks a scene camera's viewport to leave room for a banner, and gives it back.
class BannerCameraAdjustment final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(BannerCameraAdjustment)
  public:
    void Start() override;

    void ReduceCameraHeight();
    void IncreseCameraHeight();

    engine::Ptr<engine::Camera> thisCamera;
    // Normalised x, y, width, height: the view beside the banner.
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};

  private:
    glm::vec4 originalRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace trackside
