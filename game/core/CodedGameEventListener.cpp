/*
 * Lets an object hear channels through listener fields, each turning a raise into a call of a
 * stored function. The owner calls RegisterSelf to join the channel's list and UnregisterSelf to
 * leave it. The channel keeps a raw pointer, so a listener must unregister before it is destroyed
 * or moved.
 */
#include "game/core/CodedGameEventListener.h"

#include "engine/Reflect.h"

namespace trackside {

TRACKSIDE_TYPE(CodedGameEventListener, void) {
    t.Field("event", &CodedGameEventListener::event)
        .Doc("the channel; empty: registering does nothing and no response is kept");
}
TRACKSIDE_TYPE(GameEventListener, void) {
    t.Field("event", &GameEventListener::event).Doc("the channel; empty: registering does nothing");
}
TRACKSIDE_TYPE(GameEventVGOListener, GameEventListener) {
    t.Field("goEvent", &GameEventVGOListener::goEvent)
        .Doc("the object channel listened on instead of event; empty: hears nothing");
}

void CodedGameEventListener::RegisterSelf(std::function<void()> response) {
    if (!event) return;
    event->RegisterListener(this);
    // Registering again replaces the response, while the channel still holds this listener once.
    m_onResponse = std::move(response);
}

void CodedGameEventListener::UnregisterSelf() {
    if (!event) return;
    event->UnregisterListener(this);
    m_onResponse = nullptr;
}

void CodedGameEventListener::OnEventRaised() {
    if (m_onResponse) m_onResponse();
}

void GameEventListener::RegisterSelf() {
    if (event) event->RegisterListener(this);
}

void GameEventListener::UnregisterSelf() {
    if (event) event->UnregisterListener(this);
}

void GameEventListener::OnEventRaised() {
    if (eventRaise) eventRaise();
}

// Replaces the base version, so the inherited event is never joined here.
void GameEventVGOListener::RegisterSelf() {
    if (goEvent) goEvent->RegisterListener(this);
}

void GameEventVGOListener::UnregisterSelf() {
    if (goEvent) goEvent->UnregisterListener(this);
}

void GameEventVGOListener::OnEventRaised() {
    // The object is read at the raise, so a later change of toAssign shows in the next one. The
    // object delegate runs before the plain one.
    if (eventRaiseGO) eventRaiseGO(goEvent ? goEvent->toAssign.Get() : nullptr);
    if (eventRaise) eventRaise();
}

}  // namespace trackside
