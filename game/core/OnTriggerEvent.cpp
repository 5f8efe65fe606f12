/*
 * Reports colliders without the "Player" tag, running one list for each entry and another when the
 * volume empties. The enter and exit handlers share touchingColliders, which makes the emptying
 * visible.
 */
#include "game/core/OnTriggerEvent.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/physics/PhysicsScene.h"

namespace trackside {

TRACKSIDE_TYPE(OnTriggerEvent, engine::Behaviour) {
    t.Field("onEnterTrigger", &OnTriggerEvent::onEnterTrigger)
        .Doc("run once for each collider but the player's that enters the volume");
    t.Field("onExitTrigger", &OnTriggerEvent::onExitTrigger)
        .Doc("run once, when the last of the colliders inside has left");
    t.Field("ignoreColliders", &OnTriggerEvent::ignoreColliders)
        .Doc("colliders kept from colliding with thisCollider, so they never enter");
    t.Field("thisCollider", &OnTriggerEvent::thisCollider)
        .Doc("this trigger's own collider, for ignoreColliders");
}

void OnTriggerEvent::OnEnable() {
    if (ignoreColliders.empty()) return;
    if (!thisCollider) {
        engine::Log::Info("OnTriggerEvent on " + GetName() +
                          " has no thisCollider; ignoreColliders has no effect");
        return;
    }
    // Each listed pair is excluded again on each enabling; empty slots in the list are skipped.
    for (auto& c : ignoreColliders)
        if (c) engine::Physics::IgnoreCollision(thisCollider.Get(), c.Get());
}

void OnTriggerEvent::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Player")) return;
    touchingColliders.emplace_back(&other);
    onEnterTrigger.Invoke();
}

void OnTriggerEvent::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag("Player")) return;
    auto it = std::find(touchingColliders.begin(), touchingColliders.end(), &other);
    // An exit without a recorded entry stops here, so it cannot run the exit list.
    if (it == touchingColliders.end()) return;
    touchingColliders.erase(it);
    // Colliders destroyed while inside send no exit of their own; they no longer count.
    std::erase_if(touchingColliders, [](const auto& c) { return !c; });
    // With A and B inside, A's exit leaves one entry and nothing runs; B's exit then empties the
    // list. Had B been destroyed inside, A's exit would drop both entries and run the callbacks.
    if (touchingColliders.empty()) onExitTrigger.Invoke();
}

}  // namespace trackside
