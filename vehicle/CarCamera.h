#pragma once
// The car follow camera: a virtual camera behind and above the player's car, turning with the
// car's heading. It takes the player vehicle as its target whenever one is registered; the
// newest enabled car camera is the kit's active player camera.
#include "vcam/VirtualCamera.h"
#include "vehicle/CameraConfig.h"

namespace trackside::vehicle {

class CarCamera final : public vcam::VirtualCamera {
    TRACKSIDE_REFLECTED(CarCamera)
  public:
    void OnEnable() override;
    void OnDisable() override;

    // Follows and faces the target; null leaves the camera holding its present view.
    void SetTarget(engine::Transform* target);
    void RemoveTarget() { SetTarget(nullptr); }
    void ApplyConfig(const CameraConfig& config);

    float thirdPersonDistance = 8.0f;
    float thirdPersonHeight = 3.0f;

  protected:
    glm::vec3 BodyOffset() const override;
};

}  // namespace trackside::vehicle
