#pragma once
// The keys and game controller axes that push one on-screen joystick: a key held deflects the
// stick fully that way, a pad axis as far as it is pushed (when no key is held).
#include <optional>
#include <string>
#include <vector>

#include "engine/Input.h"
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
    // Pad axes by name ("LeftX", "RightY"...) for the stick's sideways and up-down deflection;
    // empty: none.
    std::string padX;
    std::string padY;
    // The keys or the pad moved the stick last frame (so that letting go centres it, and an
    // idle keyboard and pad leave a finger's deflection alone).
    bool keysHeld = false;
    // padX and padY resolved when the controls start.
    std::optional<engine::PadAxis> padXAxis;
    std::optional<engine::PadAxis> padYAxis;
};

}  // namespace trackside
