#pragma once
// Switches whole crossings off by their index in allLights; a closed crossing keeps the lamps
// it showed.
#include <string>
#include <vector>

#include "engine/Component.h"

namespace trackside {

class TrafficLightNetwork;

class TrafficLightController final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(TrafficLightController)
  public:
    void CloseLights(int lightToClose);
    // Indices separated by commas ("0,2"); all are read first, and text that is not a list of
    // whole numbers closes nothing.
    void CloseLights(const std::string& lightToClose);

    std::vector<engine::Ptr<TrafficLightNetwork>> allLights;
};

}  // namespace trackside
