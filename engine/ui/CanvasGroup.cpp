/*
 * Publishes the group's settings for reflection; they take effect where other code reads them,
 * such as the event system.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/Reflect.h"

namespace trackside::engine {

TRACKSIDE_TYPE(CanvasGroup, Component) {
    t.Field("alpha", &CanvasGroup::alpha);
    t.Field("interactable", &CanvasGroup::interactable);
    t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    t.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace trackside::engine
