#pragma once
// Keyboard shortcuts for the car's controls; each key works the canvas's own control, so the
// keys and the on-screen controls never disagree. Keys act only while the player drives a road
// vehicle and its canvas is shown (not paused).
//   W / Up throttle, S / Down brake (reverse from a standstill with automatic reverse),
//   A / Left, D / Right steer, Space hand brake (all held)
//   R forward / reverse, F / V gear up / down (manual gearbox)
//   Q / E left / right indicator, X hazard lights, L headlights, H horn, B back to the train
//   (only while the back-to-train button shows: a job that hides it keeps the player in it)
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
