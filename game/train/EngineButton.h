#pragma once
// A one-shot start button: when its channel is raised and the player never pressed it, the
// fallback callbacks run instead.
#include "engine/Callbacks.h"
#include "game/core/GameEventListenerMB.h"

namespace trackside {

class EngineButton final : public GameEventListenerMB {
    TRACKSIDE_REFLECTED(EngineButton)
  public:
    void OnEventRaised() override;
    void GetPressed();

    bool hasBeenPressed = false;
    engine::CallbackList toDoIfOtherButtonPressed;
};

}  // namespace trackside
