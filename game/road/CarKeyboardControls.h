#pragma once
// Keyboard and game controller shortcuts for the car's controls; each works the canvas's own
// control, so they and the on-screen controls never disagree. They act only while the player
// drives a road vehicle (a driving machine too) and its canvas is shown (not paused).
//   control               keys                   pad
//   throttle, brake       W / Up, S / Down       right, left trigger, as far as pulled
//                         (held; brake reverses from a standstill with automatic reverse)
//   steer                 A / Left, D / Right    left stick sideways, as far as pushed
//   hand brake            Space (held)           X (held)
//   forward / reverse     R                      Y
//   gear up / down        F / V (manual gearbox) D-pad up / down
//   indicators, hazard    Q / E, X               D-pad left / right, left stick pressed
//   headlights, horn      L, H                   Back, A
//   back to the train     B                      B
// Back to the train works only while its button shows: a job that hides it keeps the player in.
#include "engine/Component.h"

namespace trackside {

class CarUIController;

class CarKeyboardControls final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(CarKeyboardControls)
  public:
    void Update() override;

    engine::Ptr<CarUIController> hud;
    engine::Ptr<engine::GameObject> backToTrainButton;
};

}  // namespace trackside
