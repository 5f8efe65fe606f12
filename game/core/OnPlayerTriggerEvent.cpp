#include "game/core/OnPlayerTriggerEvent.h"

#include "engine/Reflect.h"
#include "engine/physics/Collider.h"

namespace trackside {

TRACKSIDE_TYPE(OnPlayerTriggerEvent, engine::Behaviour) {
    t.Field("onEnterTrigger", &OnPlayerTriggerEvent::onEnterTrigger);
    t.Field("onExitTrigger", &OnPlayerTriggerEvent::onExitTrigger);
    t.Field("ShouldInvoke", &OnPlayerTriggerEvent::ShouldInvoke);
}

void OnPlayerTriggerEvent::OnTriggerEnter(engine::Collider& other) {
    if (ShouldInvoke && other.CompareTag("Player")) onEnterTrigger.Invoke();
}

void OnPlayerTriggerEvent::OnTriggerExit(engine::Collider& other) {
    if (ShouldInvoke && other.CompareTag("Player")) onExitTrigger.Invoke();
}

}  // namespace trackside
