#pragma once
// A camera-shake profile: smooth noise layers for the camera's position and rotation, each
// with an amplitude and a frequency per axis. The offsets are a pure function of noise time,
// so the same frames always shake the same way.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/Asset.h"

namespace trackside::vcam {

struct NoiseLayer {
    TRACKSIDE_RECORD(NoiseLayer)
  public:
    glm::vec3 amplitude{0.0f};  // position: world units; rotation: degrees
    glm::vec3 frequency{1.0f};  // cycles per second of noise time
};

class NoiseProfile final : public engine::Asset {
    TRACKSIDE_REFLECTED(NoiseProfile)
  public:
    // Offsets at noise time `time`: position along the camera's own axes, rotation as Euler
    // degrees about them. Each is the sum of its layers; each layer stays within its amplitude.
    glm::vec3 PositionOffset(double time) const;
    glm::vec3 RotationOffset(double time) const;

    std::vector<NoiseLayer> position;
    std::vector<NoiseLayer> rotation;
};

}  // namespace trackside::vcam
