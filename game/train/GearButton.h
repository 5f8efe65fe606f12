#pragma once
// The car's gear lever: a click flips between forward and reverse, shown by the knob's colour
// and the lever's position. When its channel is raised the lever goes back to forward shortly
// after.
#include "game/core/GameEventListenerMB.h"

namespace trackside {

namespace engine {
class Image;
class Scrollbar;
}  // namespace engine

class GearButton final : public GameEventListenerMB {
    TRACKSIDE_REFLECTED(GearButton)
  public:
    // Says once if the lever or its knob is missing; that part then shows nothing.
    void Start() override;
    void OnEventRaised() override;

    void ClickButton();
    void ShowForward();
    void ShowReverse();
    bool IsForward() const { return isForward; }

    // Lever position: 0 forward, 1 reverse.
    engine::Ptr<engine::Scrollbar> scrollbar;
    engine::Ptr<engine::Image> gearHandle;

  private:
    void Show(bool forward);

    bool isForward = true;
};

}  // namespace trackside
