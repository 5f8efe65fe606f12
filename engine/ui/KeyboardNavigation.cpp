#include "engine/ui/KeyboardNavigation.h"

#include "engine/Reflect.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"

namespace trackside::engine {

TRACKSIDE_TYPE(KeyboardNavigation, Behaviour) {
    t.Field("arrowNavigation", &KeyboardNavigation::arrowNavigation);
}

void KeyboardNavigation::OnEnable() {
    world().Service<EventSystem>().arrowNavigation = arrowNavigation;
}

// The event system outlives scenes; the next scene starts without arrows unless it asks.
void KeyboardNavigation::OnDisable() {
    if (auto* events = world().FindService<EventSystem>()) events->arrowNavigation = false;
}

}  // namespace trackside::engine
