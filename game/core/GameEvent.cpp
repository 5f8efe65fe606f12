/*
 * Implements the channels: a list of listeners that Raise walks backwards, so that listeners may
 * leave it while it is being walked. The list holds raw pointers and owns none of them.
 */
#include "game/core/GameEvent.h"

#include <algorithm>

#include "engine/Reflect.h"

namespace trackside {

TRACKSIDE_TYPE(GameEvent, engine::Asset) {
    t.Method("Raise", &GameEvent::Raise);
}
TRACKSIDE_TYPE(GameEventVObject, GameEvent) {
    t.Field("toAssign", &GameEventVObject::toAssign)
        .Doc("the scene object handed to this channel's object listeners");
}
TRACKSIDE_TYPE(GameEventVInt, GameEvent) {
    t.Field("toAssign", &GameEventVInt::toAssign)
        .Doc("an integer carried with the channel; nothing in the game reads it");
}

namespace {
// One observer serves every channel; setting another replaces it, and an empty function turns it
// off.
std::function<void(const GameEvent&)>& RaiseObserver() {
    static std::function<void(const GameEvent&)> observer;
    return observer;
}
}  // namespace

void GameEvent::SetRaiseObserver(std::function<void(const GameEvent&)> observer) {
    RaiseObserver() = std::move(observer);
}

void GameEvent::Raise() {
    if (auto& observer = RaiseObserver()) observer(*this);
    for (long i = static_cast<long>(m_eventListeners.size()) - 1; i >= 0; --i) {
        // Listeners that removed several others leave i past the end: go on from the last
        // valid index.
        const long size = static_cast<long>(m_eventListeners.size());
        // With listeners A, B and C, if C removes itself and B, i drops to 1 while the size is 1,
        // so i becomes 0 and A is still called.
        if (i >= size) i = size - 1;
        if (i < 0) break;
        if (IGameEventListener* listener = m_eventListeners[static_cast<size_t>(i)])
            listener->OnEventRaised();
    }
}

void GameEvent::RegisterListener(IGameEventListener* listener) {
    // A listener is held once however often it registers, so one unregister is enough to remove
    // it.
    if (std::find(m_eventListeners.begin(), m_eventListeners.end(), listener) !=
        m_eventListeners.end())
        return;
    m_eventListeners.push_back(listener);
}

void GameEvent::UnregisterListener(IGameEventListener* listener) {
    auto it = std::find(m_eventListeners.begin(), m_eventListeners.end(), listener);
    if (it != m_eventListeners.end()) m_eventListeners.erase(it);
}

}  // namespace trackside
