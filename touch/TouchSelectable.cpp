/*
 * Exposes the two selection callbacks to reflection and ties a selectable's enabled state to the
 * touch service.
 */
#include "touch/TouchSelectable.h"

#include "engine/Reflect.h"
#include "engine/World.h"
#include "touch/Touch.h"

namespace trackside::touch {

TRACKSIDE_TYPE(TouchSelectable, engine::Behaviour) {
    t.Field("onSelected", &TouchSelectable::onSelected)
        .Doc("run with the finger's id each time a tap selects this object");
    t.Field("onDeselected", &TouchSelectable::onDeselected)
        .Doc("run when another selection or a tap on nothing replaces it");
}

// Taps are only looked at while the world's touch service runs.
void TouchSelectable::OnEnable() {
    world().Service<Touch>();
}

void TouchSelectable::OnDisable() {
    if (!selected_) return;
    // Checking that the service's selection is this very object keeps the call from clearing
    // another one's, and a service that was not found is left alone.
    if (auto* touch = world().FindService<Touch>(); touch && touch->selected() == this)
        touch->Deselect();
}

}  // namespace trackside::touch
