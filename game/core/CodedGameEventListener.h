#pragma once
// Channel listeners that live inside other behaviours as fields rather than as components of
// their own. The owner decides when they listen; they never register themselves.
#include <functional>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "game/core/GameEvent.h"
#include "game/core/IGameEventListener.h"

namespace trackside {

// A listener embedded in a behaviour as a field; the owner registers it with a response when
// enabled and unregisters it when disabled.
class CodedGameEventListener final : public IGameEventListener {
    TRACKSIDE_RECORD(CodedGameEventListener)
  public:
    GameEvent* Value() const { return event.Get(); }
    void SetValue(GameEvent* channel) { event = channel; }
    GameEvent* GetGameEvent() const { return event.Get(); }

    void RegisterSelf(std::function<void()> response);
    void UnregisterSelf();
    void OnEventRaised() override;

  private:
    engine::Ptr<GameEvent> event;
    std::function<void()> m_onResponse;
};

// A plain listener carrying a delegate.
class GameEventListener : public IGameEventListener {
    TRACKSIDE_RECORD(GameEventListener)
  public:
    using OnEventRaise = std::function<void()>;
    virtual ~GameEventListener() = default;
    virtual void RegisterSelf();
    virtual void UnregisterSelf();
    void OnEventRaised() override;

    void SetEvent(GameEvent* channel) { event = channel; }
    // Must be set before the listener registers.
    OnEventRaise eventRaise;

  private:
    engine::Ptr<GameEvent> event;
};

// Listens on a channel that carries a scene object and passes it on.
class GameEventVGOListener final : public GameEventListener {
    TRACKSIDE_RECORD(GameEventVGOListener)
  public:
    using OnEventRaiseGO = std::function<void(engine::GameObject*)>;
    void RegisterSelf() override;
    void UnregisterSelf() override;
    void OnEventRaised() override;

    engine::Ptr<GameEventVObject> goEvent;
    OnEventRaiseGO eventRaiseGO;
};

}  // namespace trackside
