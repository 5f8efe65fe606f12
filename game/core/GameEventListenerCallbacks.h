#pragma once
// The general answer to a channel raise: a callback list wired in the scene. It adds no rules of
// its own beyond an optional delay.
#include "engine/Callbacks.h"
#include "game/core/GameEventListenerMB.h"

namespace trackside {

// Runs a callback list when its channel is raised, at once or after a delay of game time.
class GameEventListenerCallbacks final : public GameEventListenerMB {
    TRACKSIDE_REFLECTED(GameEventListenerCallbacks)
  public:
    void OnEventRaised() override;
    void DelayedAction();

    engine::CallbackList toInvokeOnRaise;
    bool delay = false;
    float delayTime = 0.0f;
};

}  // namespace trackside
