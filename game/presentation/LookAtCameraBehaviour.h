#pragma once
// Upright billboards (labels, markers) that turn to face the camera about the vertical only.
#include "engine/Component.h"

namespace trackside {

// A billboard that stays upright: it turns about the vertical only, to face the camera.
class LookAtCameraBehaviour final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(LookAtCameraBehaviour)
  public:
    void LateUpdate() override;

    engine::Ptr<engine::GameObject> cameraLookAt;
};

}  // namespace trackside
