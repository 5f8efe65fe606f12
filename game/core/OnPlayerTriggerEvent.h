#pragma once
// Trigger callbacks for the player's vehicle only ("Player" tag); every other collider passes
// through unnoticed.
#include "engine/Callbacks.h"
#include "engine/Component.h"

namespace trackside {

// Reacts to the player's collider ("Player" tag) entering and leaving its trigger volume.
class OnPlayerTriggerEvent final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(OnPlayerTriggerEvent)
  public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::CallbackList onEnterTrigger;
    engine::CallbackList onExitTrigger;
    bool ShouldInvoke = false;
};

}  // namespace trackside
