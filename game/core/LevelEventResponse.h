#pragma once
// A channel answer that belongs to one level: closed levels stay silent, so several levels can
// listen on the same channel.
#include "engine/Callbacks.h"
#include "game/core/GameEventListenerMB.h"

namespace trackside {

// Answers its channel only while the Level on its object is the open one.
class LevelEventResponse final : public GameEventListenerMB {
    TRACKSIDE_REFLECTED(LevelEventResponse)
  public:
    void OnEventRaised() override;

    engine::CallbackList toInvokeOnEventRaisedForThisLevel;
};

}  // namespace trackside
