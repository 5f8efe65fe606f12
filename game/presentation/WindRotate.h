#pragma once
// The spin of wind wheels and similar props; scenery only.
#include "engine/Component.h"

namespace trackside {

// Spins a wind prop (a wind wheel's rotor) about its own X axis.
class WindRotate final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(WindRotate)
  public:
    void Update() override;
};

}  // namespace trackside
