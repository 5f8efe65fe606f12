#pragma once
// Keyboard keys for a machine's on-screen joysticks. A held key deflects its stick through the
// stick's own Deflect, and letting go releases it, so the keys and a finger move the machine
// the same way and the knob shows what the keys do. The keys act only while the player works
// this machine (Quil_Controller::IsControlled); a stick held by keys is released when control
// ends.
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
