/*
 * Defines the reflection hooks of Template, describing no fields or methods.
 */
#include "engine/Template.h"

#include "engine/Reflect.h"

namespace trackside::engine {

TRACKSIDE_TYPE(Template, void) {}

}  // namespace trackside::engine
