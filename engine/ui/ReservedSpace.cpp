/*
 * Keeps a per-world list of enabled components and turns those that show into screen rectangles on
 * request. Enabling adds one to the list and disabling takes it out. Whether it shows is worked
 * out afresh at each query, so a canvas switched on or off needs no call here.
 */
#include "engine/ui/ReservedSpace.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"

namespace trackside::engine {

TRACKSIDE_TYPE(ReservedSpace, Behaviour) {}

void ReservedSpace::OnEnable() {
    world().Service<ReservedSpaces>().spaces_.push_back(this);
}

void ReservedSpace::OnDisable() {
    if (auto* spaces = world().FindService<ReservedSpaces>()) std::erase(spaces->spaces_, this);
}

bool ReservedSpace::Shows() const {
    if (!isActiveAndEnabled() || !gameObject().GetComponent<RectTransform>()) return false;
    // The walk starts at the object itself, so a disabled canvas there hides the space too.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (const Canvas* canvas = t->gameObject().GetComponent<Canvas>();
            canvas && !canvas->enabled())
            return false;
    return true;
}

Rect ReservedSpace::ScreenRect() const {
    const auto* rect = gameObject().GetComponent<RectTransform>();
    return rect ? rect->ScreenBounds() : Rect{};
}

void ReservedSpaces::ShownRects(std::vector<Rect>& out) const {
    out.clear();
    for (const ReservedSpace* space : spaces_)
        if (space->Shows()) out.push_back(space->ScreenRect());
}

}  // namespace trackside::engine
