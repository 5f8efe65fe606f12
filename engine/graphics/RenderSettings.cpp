/*
 * Registers the scene's sky, ambient light and fog members for reflection, each under its member's
 * name; their defaults come from the class's member initialisers.
 */
#include "engine/graphics/RenderSettings.h"

#include "engine/Reflect.h"

namespace trackside::engine {

TRACKSIDE_TYPE(RenderSettings, Component) {
    t.Field("skybox", &RenderSettings::skybox);
    t.Field("ambientColor", &RenderSettings::ambientColor);
    t.Field("fog", &RenderSettings::fog);
    t.Field("fogColor", &RenderSettings::fogColor);
    t.Field("fogStartDistance", &RenderSettings::fogStartDistance);
    t.Field("fogEndDistance", &RenderSettings::fogEndDistance);
}

}  // namespace trackside::engine
