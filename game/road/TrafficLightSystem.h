#pragma once
// One set of signal lamps: the active lamp objects of a colour are lit. Standalone it cycles by
// itself; under a TrafficLightNetwork (controlledByNetwork) the network switches it. A red
// phase's objects may include a stop line on the traffic's detection layer, which is how
// traffic stops at red.
#include <vector>

#include "engine/Component.h"
#include "game/road/TrafficLightCycle.h"

namespace trackside {

namespace engine {
class GameObject;
}

class TrafficLightSystem final : public TrafficLightCycle {
    TRACKSIDE_REFLECTED(TrafficLightSystem)
  public:
    void OnEnable() override;

    void RedLight() override;
    void OrangeLight() override;
    void GreenLight() override;

    std::vector<engine::Ptr<engine::GameObject>> Red, Green, Yellow;
    bool redLightBool = false;
    bool yellowLightBool = false;
    bool greenLightBool = false;
    bool controlledByNetwork = false;

  protected:
    bool RunsOwnCycle() const override { return !controlledByNetwork; }
    void BeforeFirstPhase() override;

  private:
    void Light(bool red, bool yellow, bool green);
};

}  // namespace trackside
