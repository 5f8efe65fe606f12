#pragma once
// Keyboard keys and game controller sticks for a machine's on-screen joysticks. A held key
// deflects its stick fully, a pad axis as far as it is pushed, through the stick's own Deflect,
// and letting go releases it, so keys, pad and a finger move the machine the same way and the
// knob shows what they do. They act only while the player works this machine
// (Quil_Controller::IsControlled); a stick they hold is released when control ends.
#include <vector>

#include "engine/Component.h"
#include "game/construction/JoystickKeys.h"

namespace trackside {

class Quil_Controller;

class MachineKeyboardControls final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(MachineKeyboardControls)
  public:
    void Start() override;
    void Update() override;

    engine::Ptr<Quil_Controller> controller;
    std::vector<JoystickKeys> joysticks;
};

}  // namespace trackside
