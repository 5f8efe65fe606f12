#pragma once
// The forklift model the forklift controller operates: the fork carriage (the tool) that slides
// along its own y axis between its limits, its speed, the guide line, the car that drives it
// and the socket on the forks.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace trackside {

namespace vehicle {
class CarController;
}

class HookPickup;
class LineRendererArrow;

class ForkliftRef final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(ForkliftRef)
  public:
    void Awake() override;
    // The forks back to their pose before the first frame, in one second.
    void ResetOrientation();

    engine::Ptr<engine::Transform> forks;
    float operationSpeed = 1.0f;
    float forkUpperLimit = 0.25f;
    float forkLowerLimit = -0.13f;
    engine::Ptr<LineRendererArrow> rendererArrow;
    engine::Ptr<vehicle::CarController> carController;
    engine::Ptr<HookPickup> hookPickup;

  private:
    glm::vec3 forksPos{0.0f};
    glm::quat forksRot{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace trackside
