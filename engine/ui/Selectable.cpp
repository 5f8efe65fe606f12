/*
 * Records pointer and focus flags, and in each LateUpdate turns them into one state whose colour
 * is written to the target graphic's tint. The handlers only set flags, so a change to the
 * interactable flag or to a canvas group shows at the next LateUpdate without a call. While the
 * transition is ColorTint, a tint that other code writes to that graphic is overwritten.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace trackside::engine {

TRACKSIDE_TYPE(ColorBlock, void) {
    t.Field("normalColor", &ColorBlock::normalColor);
    t.Field("highlightedColor", &ColorBlock::highlightedColor);
    t.Field("pressedColor", &ColorBlock::pressedColor);
    t.Field("disabledColor", &ColorBlock::disabledColor);
    t.Field("colorMultiplier", &ColorBlock::colorMultiplier);
}

TRACKSIDE_TYPE(Selectable, Behaviour) {
    t.Field("interactable", &Selectable::interactable);
    t.Field("keyboardFocus", &Selectable::keyboardFocus);
    t.Field("transition", &Selectable::transition);
    t.Field("colors", &Selectable::colors);
    t.Field("targetGraphic", &Selectable::targetGraphic);
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        const auto* group = t->gameObject().GetComponent<CanvasGroup>();
        // A disabled group neither blocks the control nor ends the walk.
        if (!group || !group->isActiveAndEnabled()) continue;
        if (!group->interactable) return false;
        // Tested after the group's own flag, so a group that ignores its parents can still block
        // the control.
        if (group->ignoreParentGroups) break;
    }
    return true;
}

SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // The order of the tests is the priority. A press that slides off the control drops to Normal,
    // or to Highlighted with the focus, and is Pressed again if the pointer returns while still
    // down.
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_ || focused_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
    pointerDown_ = true;
}
void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
}
void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
}

void Selectable::LateUpdate() {
    ApplyTint();
}

void Selectable::OnDisable() {
    // Cleared so that the control does not come back pressed or highlighted when enabled again.
    pointerDown_ = pointerInside_ = focused_ = false;
    if (Graphic* g = targetGraphic.Get(); g && transition == SelectionTransition::ColorTint)
        g->tint = glm::vec4(1.0f);
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic.Get();
    if (!g || transition != SelectionTransition::ColorTint) return;
    switch (currentSelectionState()) {
        case SelectionState::Normal:
            g->tint = colors.normalColor;
            break;
        case SelectionState::Highlighted:
            g->tint = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            g->tint = colors.pressedColor;
            break;
        case SelectionState::Disabled:
            g->tint = colors.disabledColor;
            break;
    }
    // This scales alpha as well. The plain assignment above keeps the factor from piling up from
    // frame to frame.
    g->tint *= colors.colorMultiplier;
}

}  // namespace trackside::engine
