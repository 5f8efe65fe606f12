#pragma once
// The car's gear lever: a click flips between forward and reverse, shown by the knob's colour
// and the lever's position and put into the player car through the dashboard's gear button.
// When its channel is raised the lever goes back to forward shortly after. The lever is the only
// way to reverse, so enabling it turns the car kit's automatic reverse off.
#include "game/core/GameEventListenerMB.h"

namespace trackside {

namespace engine {
class Image;
class Scrollbar;
}  // namespace engine
namespace vehicle {
class DashboardGearButton;
}

class GearButton final : public GameEventListenerMB {
    TRACKSIDE_REFLECTED(GearButton)
  public:
    void OnEnable() override;
    // Says once if the lever, its knob or the gear button is missing; that part then does nothing.
    void Start() override;
    void OnEventRaised() override;

    void ClickButton();
    void ShowForward();
    void ShowReverse();
    bool IsForward() const { return isForward; }

    // Lever position: 0 forward, 1 reverse.
    engine::Ptr<engine::Scrollbar> scrollbar;
    engine::Ptr<engine::Image> gearHandle;
    engine::Ptr<vehicle::DashboardGearButton> button;

  private:
    void Show(bool forward);

    bool isForward = true;
};

}  // namespace trackside
