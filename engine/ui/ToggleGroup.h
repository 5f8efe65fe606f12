#pragma once
// Makes its toggles exclusive: turning one on turns the others off. Unless allowSwitchOff, the
// toggle that is on cannot be turned off by itself (one of the group stays on).
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace trackside::engine {

class Toggle;

class ToggleGroup final : public Component {
    TRACKSIDE_REFLECTED(ToggleGroup)
  public:
    bool IsEnableable() const override { return true; }

    bool allowSwitchOff = false;

  private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // Turns every other registered toggle off, with their notifications.
    void NotifyToggleOn(Toggle& toggle);
    std::vector<Ptr<Toggle>> toggles_;
};

}  // namespace trackside::engine
