/*
 * Merges keyboard and pad into one answer per control; with an empty key list the pad button alone
 * decides.
 */
#include "game/core/ControlInput.h"

#include <algorithm>

namespace trackside {

bool ControlPressed(const engine::Input& in, ControlKeys keys, engine::PadButton pad) {
    // A second key going down counts as a new press even while the first is held.
    return in.GetPadButtonDown(pad) ||
           std::any_of(keys.begin(), keys.end(),
                       [&](std::string_view k) { return in.GetKeyDown(k); });
}

bool ControlHeld(const engine::Input& in, ControlKeys keys, engine::PadButton pad) {
    return in.GetPadButton(pad) ||
           std::any_of(keys.begin(), keys.end(), [&](std::string_view k) { return in.GetKey(k); });
}

}  // namespace trackside
