#pragma once
// The bulldozer model the bulldozer controller operates: the lifting arm and the bucket (the
// tool), both turning about their local x axes within limits on their rotation quaternion's x,
// the bucket's fill, the thrown dirt, the guide line, the car and the bucket's socket.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace trackside {

namespace engine {
class ParticleSystem;
}
namespace vehicle {
class CarController;
}

class HookPickup;
class LineRendererArrow;

class BulldozerRef final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(BulldozerRef)
  public:
    void Awake() override;
    // The bucket back to its first pose in the first second, then the arm in the next.
    void ResetOrientation();

    engine::Ptr<vehicle::CarController> carController;
    engine::Ptr<engine::GameObject> bullDozerArm;
    engine::Ptr<engine::GameObject> bullDozerCup;
    engine::Ptr<engine::GameObject> segmentedPiece;
    engine::Ptr<engine::ParticleSystem> thrownPart;
    float bullDozerArmTorqueValue = 60.0f;
    float bullDozerCupTorqueValue = 60.0f;
    float armUpLimit = 0.1f;
    float armDownLimit = -0.6f;
    float cupUpLimit = 0.3f;
    float cupDownLimit = -0.3f;
    engine::Ptr<LineRendererArrow> rendererArrow;
    engine::Ptr<HookPickup> hookPickup;

  private:
    glm::vec3 armPos{0.0f};
    glm::vec3 cupPos{0.0f};
    glm::quat armRot{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat cupRot{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace trackside
