#pragma once
// A crane load: it hangs at the hook while carried (the hook picks nothing else meanwhile) and
// settles on its destination at a set offset and turn; the destination takes no further load.
#include <glm/vec3.hpp>

#include "game/construction/Quil_Pickable.h"

namespace trackside {

class CranePickable final : public Quil_Pickable {
    TRACKSIDE_REFLECTED(CranePickable)
  public:
    void OnTriggerEnter(engine::Collider& other) override;
    bool PickedUp(engine::Collider& tool) override;
    bool Dropped(engine::Collider& destination) override;

    // Local position and Euler angles (degrees) on the destination.
    glm::vec3 OffsetPlacement{0.0f};
    glm::vec3 RotationPlacement{0.0f};
};

}  // namespace trackside
