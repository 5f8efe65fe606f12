/*
 * Registers Light's four data members and the names of its kinds for reflection.
 */
#include "engine/graphics/Light.h"

#include "engine/Reflect.h"

// Names stand in LightType's declaration order.
TRACKSIDE_ENUM(trackside::engine::LightType, "Directional", "Point")

namespace trackside::engine {

TRACKSIDE_TYPE(Light, Component) {
    t.Field("type", &Light::type);
    t.Field("color", &Light::color);
    t.Field("intensity", &Light::intensity);
    t.Field("range", &Light::range);
}

}  // namespace trackside::engine
