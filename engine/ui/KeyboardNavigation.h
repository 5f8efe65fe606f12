#pragma once
// Scene settings of the event system's keyboard focus: whether the arrow keys move it. A scene
// whose arrows drive something else (the train) leaves them off; Tab and Enter work anyway.
#include "engine/Component.h"

namespace trackside::engine {

class KeyboardNavigation final : public Behaviour {
    TRACKSIDE_REFLECTED(KeyboardNavigation)
  public:
    void OnEnable() override;
    void OnDisable() override;

    bool arrowNavigation = true;
};

}  // namespace trackside::engine
