/*
 * Walks and turns a figure from two separate inputs. Start looks up the body and both joysticks
 * once; each Update then moves the body along the world's axes and, if the heading stick is
 * deflected, eases the yaw toward it. Walking and facing are independent, so the figure can move
 * sideways or backwards relative to where it looks.
 */
#include "game/passengers/CharacterMovement.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/Damping.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/construction/MobileInputController.h"

namespace trackside {

TRACKSIDE_TYPE(CharacterMovement, engine::Behaviour) {
    t.Field("speed", &CharacterMovement::speed).Doc("walking speed, m/s").Range(0, 100);
    t.Field("rotAngle", &CharacterMovement::rotAngle).Doc("last heading asked for, degrees");
    t.Field("turnSmoothTime", &CharacterMovement::turnSmoothTime)
        .Doc("seconds the turn takes to settle")
        .Range(0, 10);
    t.Field("forward", &CharacterMovement::forward).Doc("not read");
    t.Field("inputHorizontal", &CharacterMovement::inputHorizontal).Doc("not read");
    t.Field("inputVertical", &CharacterMovement::inputVertical).Doc("not read");
    t.Field("upperBody", &CharacterMovement::upperBody).Doc("body part (scene data)");
    t.Field("lowerBody", &CharacterMovement::lowerBody).Doc("body part (scene data)");
    t.Field("m_inpul_left", &CharacterMovement::m_inpul_left)
        .Doc("carries the movement joystick (MobileInputController)");
    t.Field("m_inpul_Right", &CharacterMovement::m_inpul_Right)
        .Doc("carries the heading joystick (MobileInputController)");
    t.Field("PC", &CharacterMovement::PC)
        .Doc("move by the keyboard axes Vertical and Horizontal instead of the joystick");
}

// Sticks are looked up only here, so assigning another object to either field later changes
// nothing. A stick that isn't found counts as no input.
void CharacterMovement::Start() {
    controller = gameObject().GetComponent<engine::CharacterController>();
    if (const engine::GameObject* left = m_inpul_left.Get())
        moveStick_ = left->GetComponent<MobileInputController>();
    if (const engine::GameObject* right = m_inpul_Right.Get())
        headingStick_ = right->GetComponent<MobileInputController>();
}

void CharacterMovement::Update() {
    engine::CharacterController* body = controller.Get();
    // Without a body the turn is skipped as well as the walk.
    if (!body) {
        missingController_.Warning([this] {
            return "CharacterMovement on " + GetName() + " has no CharacterController; it stays";
        });
        return;
    }
    const float dt = world().time().deltaTime;
    float vertical = 0.0f;
    float horizontal = 0.0f;
    // The switch replaces the movement stick only; the heading still comes from its own stick.
    if (PC) {
        vertical = world().input().GetAxis("Vertical");
        horizontal = world().input().GetAxis("Horizontal");
    } else if (const MobileInputController* stick = moveStick_.Get()) {
        vertical = stick->Vertical;
        horizontal = stick->Horizontal;
    }
    const glm::vec3 worldForward{0.0f, 0.0f, 1.0f};
    const glm::vec3 worldRight{1.0f, 0.0f, 0.0f};
    // The two axes are summed without normalising: both at 1 with speed 3 give about 4.24 m/s.
    // Multiplying by dt keeps the pace independent of the frame rate.
    body->Move((worldForward * vertical + worldRight * horizontal) * speed * dt);

    const MobileInputController* heading = headingStick_.Get();
    // Holds the present yaw; with both axes at 0, atan2 would give 0 and swing the figure back to
    // +Z.
    if (!heading || heading->Horizontal == 0.0f || heading->Vertical == 0.0f) return;
    // Positive yaw turns +Z toward +X.
    rotAngle = glm::degrees(std::atan2(heading->Horizontal, heading->Vertical));
    // Equal positive axes ask for 45 degrees. The velocity member carries the turn's speed from
    // frame to frame, so it must not be reset in between.
    const float yaw = engine::SmoothDampAngle(transform().eulerAngles().y, rotAngle,
                                              turnnSmoothVelocity, turnSmoothTime, dt);
    transform().SetEulerAngles({0.0f, yaw, 0.0f});
}

}  // namespace trackside
