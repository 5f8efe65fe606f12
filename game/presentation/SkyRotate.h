#pragma once
// The slow drift of the sky dome; scenery only.
#include "engine/Component.h"

namespace trackside {

// Turns the sky dome slowly about its own Z axis.
class SkyRotate final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(SkyRotate)
  public:
    void Update() override;

    float speed = 0.0f;  // degrees per second
};

}  // namespace trackside
