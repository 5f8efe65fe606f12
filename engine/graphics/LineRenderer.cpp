/*
 * Registers LineRenderer's points, width, colour and choice of space for reflection, each under
 * its member's own name.
 */
#include "engine/graphics/LineRenderer.h"

#include "engine/Reflect.h"

namespace trackside::engine {

TRACKSIDE_TYPE(LineRenderer, Component) {
    t.Field("positions", &LineRenderer::positions);
    t.Field("width", &LineRenderer::width);
    t.Field("color", &LineRenderer::color);
    t.Field("useWorldSpace", &LineRenderer::useWorldSpace);
}

}  // namespace trackside::engine
