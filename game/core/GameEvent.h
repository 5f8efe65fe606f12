#pragma once
// Event channels: data assets that senders raise and listeners answer, so that scene data,
// not code, wires who reacts to what.
#include <functional>
#include <vector>

#include "engine/Asset.h"
#include "engine/GameObject.h"
#include "game/core/IGameEventListener.h"

namespace trackside {

class GameEvent : public engine::Asset {
    TRACKSIDE_REFLECTED(GameEvent)
  public:
    // Calls the listeners from the most recently registered to the first, reading the list
    // afresh at every step.
    void Raise();
    void RegisterListener(IGameEventListener* listener);
    void UnregisterListener(IGameEventListener* listener);

    // Registered listeners in order of registration; never saved with the asset.
    std::vector<IGameEventListener*> m_eventListeners;

    // Told of every raise before the listeners run (the scenario report listens here).
    static void SetRaiseObserver(std::function<void(const GameEvent&)> observer);
};

// A channel with a scene object attached for its listeners.
class GameEventVObject final : public GameEvent {
    TRACKSIDE_REFLECTED(GameEventVObject)
  public:
    engine::Ptr<engine::GameObject> toAssign;
};

// A channel with an integer attached.
class GameEventVInt final : public GameEvent {
    TRACKSIDE_REFLECTED(GameEventVInt)
  public:
    int toAssign = 0;
};

}  // namespace trackside
