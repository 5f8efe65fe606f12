#include "game/construction/JoystickKeys.h"

#include "engine/Reflect.h"
#include "game/construction/MobileInputController.h"

namespace trackside {

TRACKSIDE_TYPE(JoystickKeys, void) {
    t.Field("joystick", &JoystickKeys::joystick);
    t.Field("up", &JoystickKeys::up);
    t.Field("down", &JoystickKeys::down);
    t.Field("left", &JoystickKeys::left);
    t.Field("right", &JoystickKeys::right);
    t.Field("padX", &JoystickKeys::padX);
    t.Field("padY", &JoystickKeys::padY);
}

}  // namespace trackside
