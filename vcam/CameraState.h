#pragma once
// What a virtual camera shows in one frame: a pose and a lens. The brain blends two of these
// and copies the result to the scene camera.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "vcam/LensSettings.h"

namespace trackside::vcam {

struct CameraState {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    LensSettings lens;
};

// `t` 0 gives `from`, 1 gives `to`; rotations turn the short way round.
CameraState BlendStates(const CameraState& from, const CameraState& to, float t);

}  // namespace trackside::vcam
