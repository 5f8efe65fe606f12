#pragma once
// A person the player walks with two on-screen joysticks (or the keyboard axes "Vertical" and
// "Horizontal"): the left stick moves it across the ground, the right stick turns it, smoothly,
// toward the way the stick points.
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Log.h"

namespace trackside {

namespace engine {
class CharacterController;
class GameObject;
}  // namespace engine

class MobileInputController;

class CharacterMovement final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(CharacterMovement)
  public:
    void Start() override;
    void Update() override;

    float speed = 3.0f;
    float rotAngle = 0.0f;
    float turnSmoothTime = 0.1f;
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    float inputHorizontal = 0.0f;
    float inputVertical = 0.0f;
    engine::Ptr<engine::GameObject> upperBody;
    engine::Ptr<engine::GameObject> lowerBody;
    engine::Ptr<engine::GameObject> m_inpul_left;
    engine::Ptr<engine::GameObject> m_inpul_Right;
    bool PC = false;

  private:
    float turnnSmoothVelocity = 0.0f;
    engine::Ptr<engine::CharacterController> controller;
    engine::Ptr<MobileInputController> moveStick_;
    engine::Ptr<MobileInputController> headingStick_;
    engine::LogOnce missingController_;
};

}  // namespace trackside
