#pragma once
// A dashboard control that puts a chosen gear into the player's car: set the gear code, then
// Apply.
#include "engine/Component.h"
#include "engine/Log.h"

namespace trackside::vehicle {

class DashboardGearButton final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(DashboardGearButton)
  public:
    static constexpr int kForward = 0;
    static constexpr int kNeutral = 1;
    static constexpr int kReverse = 2;

    // Without a player car it says so once; an unknown code is named; neither changes a gear.
    void Apply();

    int gear = kForward;

  private:
    engine::LogOnce noCar_;
};

}  // namespace trackside::vehicle
