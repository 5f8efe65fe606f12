/*
 * Names are looked up by enum value, so both lists must keep one order.
 */
#include "game/flow/ModeType.h"

#include "engine/Reflect.h"

namespace trackside {

const char* ModeTypeName(ModeType type) {
    return engine::EnumNames<ModeType>::Names()[static_cast<size_t>(type)].data();
}

}  // namespace trackside
