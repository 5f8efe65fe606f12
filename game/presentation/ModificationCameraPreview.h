#pragma once
// The arrival shot: a camera riding along with the vehicle that reached the goal. It takes the
// view when asked and never ends the level itself.
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace trackside {

namespace vcam {
class VirtualCamera;
}

// The arrival camera: frames the vehicle that reached the goal from a dolly that rides along
// with it, and takes over the view.
class ModificationCameraPreview final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(ModificationCameraPreview)
  public:
    void InitiateCamera(engine::Transform* positionObj);

    engine::Ptr<engine::Transform> dollyPosition;
    engine::Ptr<vcam::VirtualCamera> virtualCamera;
    glm::vec3 offset{0.0f};
};

}  // namespace trackside
