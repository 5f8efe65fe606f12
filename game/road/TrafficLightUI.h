#pragma once
// Mirrors one traffic light on a panel of the player's screen while shown: only the lamp
// image of the colour the light shows is lit.
#include "engine/Component.h"

namespace trackside {

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class TrafficLightSystem;

class TrafficLightUI final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(TrafficLightUI)
  public:
    void Update() override;
    void ToggleLights(bool on, TrafficLightSystem* trafficLight);

    engine::Ptr<engine::GameObject> trafficLightUIPanel;
    engine::Ptr<engine::Image> redLight, yellowLight, greenLight;
    engine::Ptr<TrafficLightSystem> trafficLightSystem;

  private:
    void ShowOnly(const engine::Ptr<engine::Image>& lit);

    bool showThis = false;
};

}  // namespace trackside
