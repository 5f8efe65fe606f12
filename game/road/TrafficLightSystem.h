#pragma once
// One set of signal lamps: the active lamp objects of a colour are lit. Standalone it cycles by
// itself; under a TrafficLightNetwork (controlledByNetwork) the network switches it. Its stop
// lines are obstacles on the traffic's detection layer: they stand on the line while red or
// yellow shows and are moved far below it otherwise, which is how traffic stops at the light.
// Moving them, rather than switching them off, keeps the physics world from rebuilding them at
// every change.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/Component.h"
#include "game/road/TrafficLightCycle.h"

namespace trackside {

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class TrafficLightSystem final : public TrafficLightCycle {
    TRACKSIDE_REFLECTED(TrafficLightSystem)
  public:
    // How far below its line a stop line waits while the way is open.
    static constexpr float kStopLineClearance = 1000.0f;

    void Awake() override;
    void OnEnable() override;

    void RedLight() override;
    void OrangeLight() override;
    void GreenLight() override;

    std::vector<engine::Ptr<engine::GameObject>> Red, Green, Yellow;
    std::vector<engine::Ptr<engine::Transform>> stopLines;
    bool redLightBool = false;
    bool yellowLightBool = false;
    bool greenLightBool = false;
    bool controlledByNetwork = false;

  protected:
    bool RunsOwnCycle() const override { return !controlledByNetwork; }
    void BeforeFirstPhase() override;

  private:
    void Light(bool red, bool yellow, bool green);

    std::vector<glm::vec3> stopLineHomes_;
};

}  // namespace trackside
