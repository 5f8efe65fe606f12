/*
 * Registers a stick's four end markers as named fields and adds no behaviour of its own; lessons
 * read them through StickEnd, which picks one by member pointer.
 */
#include "game/tutorial/JoystickTut.h"

#include "engine/Reflect.h"

namespace trackside {

TRACKSIDE_TYPE(JoystickTut, engine::Behaviour) {
    t.Field("hMin", &JoystickTut::hMin).Doc("the left end of the stick's travel on screen");
    t.Field("hMax", &JoystickTut::hMax).Doc("the right end of the stick's travel on screen");
    t.Field("vMin", &JoystickTut::vMin).Doc("the bottom end of the stick's travel on screen");
    t.Field("vMax", &JoystickTut::vMax).Doc("the top end of the stick's travel on screen");
}

}  // namespace trackside
