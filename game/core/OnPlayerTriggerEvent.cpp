/*
 * Passes trigger crossings by colliders tagged "Player" on to two scene-wired callback lists, one
 * for entering and one for leaving.
 */
#include "game/core/OnPlayerTriggerEvent.h"

#include "engine/Reflect.h"
#include "engine/physics/Collider.h"

namespace trackside {

TRACKSIDE_TYPE(OnPlayerTriggerEvent, engine::Behaviour) {
    t.Field("onEnterTrigger", &OnPlayerTriggerEvent::onEnterTrigger)
        .Doc("run when a \"Player\" collider enters the trigger volume");
    t.Field("onExitTrigger", &OnPlayerTriggerEvent::onExitTrigger)
        .Doc("run when a \"Player\" collider leaves the trigger volume");
    t.Field("ShouldInvoke", &OnPlayerTriggerEvent::ShouldInvoke)
        .Doc("run the callbacks at all (clear: never)");
}

// ShouldInvoke starts false, so a scene has to set it. It is read at each crossing: clearing it
// while the player is inside also silences the coming exit.
void OnPlayerTriggerEvent::OnTriggerEnter(engine::Collider& other) {
    if (ShouldInvoke && other.CompareTag("Player")) onEnterTrigger.Invoke();
}

void OnPlayerTriggerEvent::OnTriggerExit(engine::Collider& other) {
    if (ShouldInvoke && other.CompareTag("Player")) onExitTrigger.Invoke();
}

}  // namespace trackside
