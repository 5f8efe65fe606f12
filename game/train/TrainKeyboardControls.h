#pragma once
// Keyboard and game controller shortcuts for the train's controls. Each works the on-screen
// control itself (the lever, the branch selector, the toggle, the buttons), so the HUD shows
// what they do. They rest while the player drives a road vehicle (one is registered with the
// vehicle kit).
//   control              keys                 pad
//   speed lever          W / Up, S / Down     right trigger throttle, left trigger brake, as
//                        (held)               far as pulled (the left wins); let go, it rests
//   full brake           Space (held)
//   branch left / right  A / Left, D / Right  left stick or D-pad left / right
//   branch straight      X                    left stick or D-pad up
//   forward / reverse    R                    D-pad down
//   engine, horn, bell   E, H, G              X, A, left stick pressed
//   lights, camera       L, C                 Back, Y
//   couple, uncouple     K, U                 right stick pressed: whichever the HUD shows
#include "engine/Component.h"
#include "engine/ui/Slider.h"

namespace trackside {

namespace engine {
class Input;
}
class TrainUIController;

class TrainKeyboardControls final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(TrainKeyboardControls)
  public:
    void Update() override;

    engine::Ptr<TrainUIController> hud;
    engine::Ptr<engine::Slider> branchSlider;
    // Lever travel per second while a lever key is held.
    float leverSpeed = 0.6f;

  private:
    void WorkLever(TrainUIController& controls, const engine::Input& in);
    void WorkBranch(engine::Slider& branch, const engine::Input& in);
    void CoupleOrUncouple(TrainUIController& controls);

    bool triggersHeld_ = false;  // the triggers set the lever last frame
    int stickBranch_ = 0;        // where the left stick pointed last frame: -1, 1, 2 straight
};

}  // namespace trackside
