#pragma once
// The dashboard's gear read-out: "R", "N" or the gear number of the player's car, "N" with no car.
#include "engine/Component.h"

namespace trackside::engine {
class Text;
}

namespace trackside::vehicle {

class DashboardGearLabel final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(DashboardGearLabel)
  public:
    void LateUpdate() override;

    engine::Ptr<engine::Text> label;
};

}  // namespace trackside::vehicle
