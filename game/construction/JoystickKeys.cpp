/*
 * Exposes the stick, key names and pad axis names of one key set, leaving out keysHeld and the
 * resolved axes, which MachineKeyboardControls fills in at run time.
 */
#include "game/construction/JoystickKeys.h"

#include "engine/Reflect.h"
#include "game/construction/MobileInputController.h"

namespace trackside {

TRACKSIDE_TYPE(JoystickKeys, void) {
    t.Field("joystick", &JoystickKeys::joystick)
        .Doc("the on-screen stick these keys and axes push")
        .Required();
    t.Field("up", &JoystickKeys::up).Doc("key names that push the stick fully up");
    t.Field("down", &JoystickKeys::down).Doc("key names that push the stick fully down");
    t.Field("left", &JoystickKeys::left).Doc("key names that push the stick fully left");
    t.Field("right", &JoystickKeys::right).Doc("key names that push the stick fully right");
    // Stored as text and resolved once, in MachineKeyboardControls::Start; a name changed after
    // that has no effect on the axis in use.
    t.Field("padX", &JoystickKeys::padX)
        .Doc("pad axis for the sideways deflection (\"LeftX\", \"RightY\"...); empty: none");
    t.Field("padY", &JoystickKeys::padY)
        .Doc("pad axis for the up-down deflection (\"LeftY\", \"RightY\"...); empty: none");
}

}  // namespace trackside
