/*
 * Registers LensFlare's brightness and color with the reflection layer under those names.
 */
#include "engine/graphics/LensFlare.h"

#include "engine/Reflect.h"

namespace trackside::engine {

TRACKSIDE_TYPE(LensFlare, Component) {
    t.Field("brightness", &LensFlare::brightness);
    t.Field("color", &LensFlare::color);
}

}  // namespace trackside::engine
