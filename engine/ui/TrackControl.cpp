#include "engine/ui/TrackControl.h"

namespace trackside::engine {

void TrackControl::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (MayAct()) UpdateDrag(e);
}

void TrackControl::OnDrag(PointerEventData& e) {
    if (MayAct()) UpdateDrag(e);
}

// The lever follows the finger from the first movement.
void TrackControl::OnInitializePotentialDrag(PointerEventData& e) {
    e.useDragThreshold = false;
}

}  // namespace trackside::engine
