#pragma once
// The guide arrow that points the player's vehicle at the goal. Looks only: it never steers.
#include "engine/Component.h"
#include "engine/Transform.h"

namespace trackside {

// The direction arrow over the player's vehicle: it turns toward the current goal until the
// goal is close. Free-roam play has no goal, so the arrow stays off there.
class ArrowLookAt final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(ArrowLookAt)
  public:
    void Start() override;
    void Update() override;

    void ChangeTarget(engine::Transform* target);
    void CheckPlayerDirection();

    engine::Ptr<engine::Transform> Target;
    bool smooth = true;
    float damping = 6.0f;

  private:
    // Compared with the squared distance: 50 stops the arrow about 7.07 units from the goal.
    int furthestDist = 50;
};

}  // namespace trackside
