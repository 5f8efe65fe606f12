#pragma once
// Scene-wired callbacks run each time an object is switched on, for levels that stage objects by
// activating them.
#include "engine/Callbacks.h"
#include "engine/Component.h"

namespace trackside {

// Runs its callback list whenever its object is enabled, at once or after a delay.
class OnEnableEvent final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(OnEnableEvent)
  public:
    void OnEnable() override;
    void DoTheEvent();

    engine::CallbackList toDo;
    float delayTime = 0.0f;
};

}  // namespace trackside
