#pragma once
// The lights of one crossing: the parallel and the perpendicular groups in opposite phases,
// both yellow together between them. The phases name the parallel group's colour.
#include <vector>

#include "engine/Component.h"
#include "game/road/TrafficLightCycle.h"

namespace trackside {

class TrafficLightSystem;

class TrafficLightNetwork final : public TrafficLightCycle {
    TRACKSIDE_REFLECTED(TrafficLightNetwork)
  public:
    void GreenLight() override;
    void OrangeLight() override;
    void RedLight() override;

    std::vector<engine::Ptr<TrafficLightSystem>> trafficLightsPerpendicular;
    std::vector<engine::Ptr<TrafficLightSystem>> trafficLightsParallel;
};

}  // namespace trackside
