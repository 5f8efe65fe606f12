/*
 * Ties channel membership to the enabled state. Both OnEnable and OnDisable read event, so it must
 * not change in between, or the old channel would keep its pointer to this listener.
 */
#include "game/core/GameEventListenerMB.h"

#include "engine/Log.h"
#include "engine/Reflect.h"

namespace trackside {

TRACKSIDE_TYPE(GameEventListenerMB, engine::Behaviour) {
    t.Field("event", &GameEventListenerMB::event)
        .Doc("the channel listened on while enabled; empty: hears nothing");
    t.Field("debug", &GameEventListenerMB::debug).Doc("log a line for every raise received");
}

void GameEventListenerMB::OnEnable() {
    if (event) event->RegisterListener(this);
}

void GameEventListenerMB::OnDisable() {
    if (event) event->UnregisterListener(this);
}

void GameEventListenerMB::OnEventRaised() {
    if (!debug) return;
    engine::Log::Info("Event_" + (event ? event->GetName() : std::string()) + "_Raised_on_" +
                      GetName());
}

}  // namespace trackside
