#pragma once
// The base of every listener component: it listens on its channel only while enabled, so a
// disabled or destroyed listener is never called.
#include "engine/Component.h"
#include "game/core/GameEvent.h"
#include "game/core/IGameEventListener.h"

namespace trackside {

// A behaviour that listens on a channel while it is enabled.
class GameEventListenerMB : public engine::Behaviour, public IGameEventListener {
    TRACKSIDE_REFLECTED(GameEventListenerMB)
  public:
    void OnEnable() override;
    void OnDisable() override;
    // Logs the raise when `debug` is set; derived listeners call it as part of their answer.
    void OnEventRaised() override;

    engine::Ptr<GameEvent> event;
    bool debug = false;
};

}  // namespace trackside
