#pragma once
// Trigger callbacks for everything but the player's vehicle, with colliders to ignore; the exit
// callbacks run only when the last collider has left.
#include <vector>

#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "engine/physics/Collider.h"

namespace trackside {

// Reacts to every collider but the player's: each one entering, and the last one leaving.
class OnTriggerEvent final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(OnTriggerEvent)
  public:
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::CallbackList onEnterTrigger;
    engine::CallbackList onExitTrigger;
    std::vector<engine::Ptr<engine::Collider>> ignoreColliders;
    engine::Ptr<engine::Collider> thisCollider;

  private:
    std::vector<engine::Ptr<engine::Collider>> touchingColliders;
};

}  // namespace trackside
