#pragma once
// Keeps an overlay camera matched to the main one, so overlays line up with the world.
#include "engine/Camera.h"
#include "engine/Component.h"

namespace trackside {

// Keeps an overlay camera's lens and this object's rotation in step with a main camera.
class CameraPropCopy final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(CameraPropCopy)
  public:
    void LateUpdate() override;

    engine::Ptr<engine::Camera> toCopy;
    engine::Ptr<engine::Camera> thisCam;
};

}  // namespace trackside
