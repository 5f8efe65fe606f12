#pragma once
// Marks a road stretch on which the traffic's indicators are wired by the scene; invert says
// the stretch is driven the other way. Nothing reads it at run time.
#include "engine/Component.h"

namespace trackside {

class TrafficAIIndicatorDirector final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(TrafficAIIndicatorDirector)
  public:
    bool invert = false;
};

}  // namespace trackside
