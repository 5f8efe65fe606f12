#pragma once
// Marks the ends of an on-screen joystick's travel, where the machine lessons sweep the hint hand
// to show which way to push the stick.
#include "engine/Component.h"
#include "engine/Transform.h"

namespace trackside {

class JoystickTut final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(JoystickTut)
  public:
    engine::Ptr<engine::Transform> hMin;
    engine::Ptr<engine::Transform> hMax;
    engine::Ptr<engine::Transform> vMin;
    engine::Ptr<engine::Transform> vMax;
};

}  // namespace trackside
