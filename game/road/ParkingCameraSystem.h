#pragma once
// The overhead view of a parking level: a camera looking straight down on the car and a trigger
// zone around it, both mounted on the player's vehicle a second after the parking starts. With
// UseParkingMode the zone brings the view up while anything is near the car; ShowCameraParking
// holds it up until HideCameraParking. Weak devices never show it.
#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace trackside {

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
class OnTriggerEvent;

class ParkingCameraSystem final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(ParkingCameraSystem)
  public:
    static constexpr float kMountDelay = 1.0f;

    void InititateCameraSystem();
    // Mounts the camera and zone once; later calls change nothing.
    void DelayedDetect();
    void ShowCamera();
    void HideCamera();
    void ShowCameraParking();
    void HideCameraParking();

    bool Initiated() const { return inititated; }

    engine::Ptr<engine::Camera> detectCamera;
    glm::vec3 positionOfCamera{0.0f, 12.0f, 0.0f};
    glm::vec3 positionOfCollider{0.0f};
    engine::Ptr<OnTriggerEvent> detectionCollider;
    engine::Ptr<engine::GameObject> CanvasEntry;
    bool dontHideAuto = false;
    bool UseParkingMode = false;

  private:
    void SetView(bool shown);

    bool inititated = false;
};

}  // namespace trackside
