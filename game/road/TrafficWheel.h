#pragma once
// A wheel of parked or decorative traffic that turns at a fixed rate: speed degrees about its
// local x-axis every frame, whatever the frame's length.
#include "engine/Component.h"

namespace trackside {

class TrafficWheel final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(TrafficWheel)
  public:
    void Update() override;

    float speed = 10.0f;
};

}  // namespace trackside
