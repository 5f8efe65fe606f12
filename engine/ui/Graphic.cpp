/*
 * Registers the base fields on which Image's own registration, naming Graphic as parent, builds.
 */
#include "engine/ui/Graphic.h"

#include "engine/Reflect.h"

namespace trackside::engine {

TRACKSIDE_TYPE(Graphic, Component) {
    t.Field("color", &Graphic::color);
    t.Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace trackside::engine
