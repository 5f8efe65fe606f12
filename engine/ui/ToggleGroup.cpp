/*
 * Holds the registered toggles and turns the others off when one turns on. Toggles register as
 * they are enabled and leave as they are disabled.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/Reflect.h"
#include "engine/ui/Toggle.h"

namespace trackside::engine {

TRACKSIDE_TYPE(ToggleGroup, Component) {
    t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void ToggleGroup::Register(Toggle& toggle) {
    // Entries whose toggle is gone are dropped first.
    std::erase_if(toggles_, [](const Ptr<Toggle>& t) { return !t; });
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end())
        toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Ptr<Toggle>& t) { return !t || t == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    // Notifications may change the group; walk a stable copy.
    const std::vector<Ptr<Toggle>> members = toggles_;
    // Toggles already off return early from Set, so they send no notification.
    for (const Ptr<Toggle>& t : members)
        if (Toggle* other = t.Get(); other && other != &toggle) other->SetIsOn(false);
}

}  // namespace trackside::engine
