#pragma once
// Keyboard shortcuts for the train's controls. Each key works the on-screen control itself
// (the lever, the branch selector, the toggle, the buttons), so the HUD shows what the keys do.
// They rest while the player drives a road vehicle (one is registered with the vehicle kit).
//   W / Up, S / Down   speed lever up / down (held)
//   Space              full brake (held; back to rest on release)
//   A / Left, D / Right, X   branch left / right / straight
//   R                  forward / reverse
//   E engine, H horn, G bell, L lights, C camera, K couple, U uncouple
#include "engine/Component.h"
#include "engine/ui/Slider.h"

namespace trackside {

class TrainUIController;

class TrainKeyboardControls final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(TrainKeyboardControls)
public:
    void Update() override;

    engine::Ptr<TrainUIController> hud;
    engine::Ptr<engine::Slider> branchSlider;
    // Lever travel per second while a lever key is held.
    float leverSpeed = 0.6f;
};

}  // namespace trackside
