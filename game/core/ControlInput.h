#pragma once
// One control worked by the keyboard and the game controller alike: any of its keys or its pad
// button. The keyboard-and-pad controls of the train, the car and the machines map their
// controls through these, so both devices act on the same on-screen control the same way.
#include <initializer_list>
#include <string_view>

#include "engine/Input.h"

namespace trackside {

using ControlKeys = std::initializer_list<std::string_view>;

// Went down this frame on one of the keys or the pad button.
bool ControlPressed(const engine::Input& in, ControlKeys keys, engine::PadButton pad);
// Held on one of the keys or the pad button.
bool ControlHeld(const engine::Input& in, ControlKeys keys, engine::PadButton pad);

}  // namespace trackside
