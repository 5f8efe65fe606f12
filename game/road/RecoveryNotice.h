#pragma once
// Tells the player their vehicle was put back on its wheels (fallen off the world, on its roof
// or side): shows `notice` for showTime seconds of game time each time the vehicle kit puts the
// player's vehicle back. Sits on the car's canvas, whose vehicles are the car and the machines
// that drive like it; recoveries before a vehicle became the player's are not told.
#include "engine/Component.h"

namespace trackside {

namespace vehicle {
class CarController;
}

class RecoveryNotice final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(RecoveryNotice)
  public:
    // Hides the notice; says once if there is none (nothing is told then).
    void Awake() override;
    void Update() override;

    engine::Ptr<engine::GameObject> notice;
    float showTime = 2.5f;

  private:
    engine::Ptr<vehicle::CarController> watched_;
    int toldRecoveries_ = 0;
    float showingFor_ = 0.0f;
};

}  // namespace trackside
