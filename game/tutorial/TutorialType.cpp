/*
 * Looks up a tutorial's name, using its number as the table index.
 */
#include "game/tutorial/TutorialType.h"

#include "engine/Reflect.h"

namespace trackside {

const char* TutorialTypeName(TutorialType type) {
    return engine::EnumNames<TutorialType>::Names()[static_cast<size_t>(type)].data();
}

}  // namespace trackside
