#pragma once
// A load the mobile crane lifts: picked by a hook that holds nothing else, it hangs at a fixed
// offset from the hook in world axes however the rope swings; dropped, it settles at its offset
// on the destination and the destination takes no further load.
#include <glm/vec3.hpp>

#include "game/construction/Quil_Pickable.h"

namespace trackside {

class MobileCranePickable final : public Quil_Pickable {
    TRACKSIDE_REFLECTED(MobileCranePickable)
  public:
    void OnTriggerEnter(engine::Collider& other) override;
    void LateUpdate() override;
    bool PickedUp(engine::Collider& tool) override;
    bool Dropped(engine::Collider& destination) override;

    glm::vec3 offsetPickup{0.0f};
    glm::vec3 offsetDrop{0.0f};
    // Local Euler angles in degrees.
    glm::vec3 rotationPickup{0.0f};
    glm::vec3 rotationDrop{0.0f};

  private:
    bool isPicked = false;
};

}  // namespace trackside
