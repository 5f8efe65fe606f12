#pragma once
// A marker the player's car parks on: a "Player" collider entering it with a car controller has
// its input taken, is moved and turned onto the marker over a second and parented under it,
// and two seconds after the entry toDoOnComplete runs. The marker hides itself on the park.
// The car stays frozen; releasing it is up to the callbacks.
#include "engine/Callbacks.h"
#include "engine/Component.h"

namespace trackside {

namespace vehicle {
class CarController;
}

class StopCarAt final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(StopCarAt)
  public:
    void OnTriggerEnter(engine::Collider& other) override;

    void StopPlayerStayKinematic(engine::Transform* positionToSet);
    void NextStep();

    engine::CallbackList toDoOnComplete;

  private:
    engine::Ptr<vehicle::CarController> car;
};

}  // namespace trackside
