/*
 * Runs onClick for a pointer click, provided the control may act at that moment.
 */
#include "engine/ui/Button.h"

#include "engine/Reflect.h"

namespace trackside::engine {

TRACKSIDE_TYPE(Button, Selectable) {
    t.Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(PointerEventData&) {
    if (MayAct()) onClick.Invoke();
}

}  // namespace trackside::engine
