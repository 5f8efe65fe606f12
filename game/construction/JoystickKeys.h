#pragma once
// The keys that push one on-screen joystick: a key held deflects the stick fully that way.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace trackside {

class MobileInputController;

struct JoystickKeys {
    TRACKSIDE_RECORD(JoystickKeys)
  public:
    engine::Ptr<MobileInputController> joystick;
    std::vector<std::string> up;
    std::vector<std::string> down;
    std::vector<std::string> left;
    std::vector<std::string> right;
    // The keys moved the stick last frame (so that letting go centres it, and an idle keyboard
    // leaves a finger's deflection alone).
    bool keysHeld = false;
};

}  // namespace trackside
