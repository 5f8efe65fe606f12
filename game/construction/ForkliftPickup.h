#pragma once
// A load the forklift carries: picked by forks that hold nothing else, it settles at its offset
// on the forks; dropped, it settles at its offset on the destination and the destination's
// marker goes out.
#include <glm/vec3.hpp>

#include "game/construction/Quil_Pickable.h"

namespace trackside {

class ForkliftPickup final : public Quil_Pickable {
    TRACKSIDE_REFLECTED(ForkliftPickup)
  public:
    void OnTriggerEnter(engine::Collider& other) override;
    bool PickedUp(engine::Collider& tool) override;
    bool Dropped(engine::Collider& destination) override;

    glm::vec3 offsetPickup{0.0f};
    glm::vec3 offsetDrop{0.0f};
    // Local Euler angles in degrees.
    glm::vec3 rotationPickup{0.0f};
    glm::vec3 rotationDrop{0.0f};
};

}  // namespace trackside
