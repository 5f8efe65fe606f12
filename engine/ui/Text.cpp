/*
 * Registers the label's fields for reflection, and has no other code of its own.
 */
#include "engine/ui/Text.h"

#include "engine/Reflect.h"

namespace trackside::engine {

TRACKSIDE_TYPE(Text, Graphic) {
    t.Field("text", &Text::text);
    t.Field("fontSize", &Text::fontSize);
    t.Field("alignment", &Text::alignment);
    t.Field("richText", &Text::richText);
}

}  // namespace trackside::engine
