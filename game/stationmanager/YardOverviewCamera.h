#pragma once
// The station manager's view of the yard, on the overview camera: it keeps its tilt and looks
// down at a point on the ground, which a one-finger drag (or the mouse) pulls across the yard
// and a pinch brings nearer or farther. The keys pan too (W A S D or the arrows, the pad's left
// stick); the touch layer's own keys drag and pinch (Comma / Period, Page Up / Page Down).
#include <glm/vec2.hpp>
#include <vector>

#include "engine/Component.h"

namespace trackside {

namespace touch {
struct Finger;
}

class YardOverviewCamera final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(YardOverviewCamera)
  public:
    void Update() override;

    // The ground plane the camera looks at (world y, metres).
    float groundHeight = 0.0f;
    // The point looked at stays inside these x and z limits (metres).
    glm::vec2 boundsMin{-150.0f, -150.0f};
    glm::vec2 boundsMax{150.0f, 150.0f};
    // Distance from the point looked at (metres).
    float minDistance = 25.0f;
    float maxDistance = 260.0f;
    // Key and stick panning: shares of the distance a second.
    float keyPanRate = 0.8f;
    // Vertical field of view, degrees, for turning finger pixels into metres on the ground.
    float fieldOfView = 50.0f;

  private:
    std::vector<const touch::Finger*> fingers_;
};

}  // namespace trackside
