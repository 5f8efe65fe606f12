#pragma once
// Hands control from the train to this road vehicle and, once its job is done, takes it back
// and pins the vehicle where it stands. Sits on the vehicle's root beside its body and car
// controller. A vehicle waits motionless (controller off, body kinematic) until Initiate.
#include <glm/vec3.hpp>

#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace trackside {

namespace vehicle {
class CarController;
}
class GameControllerScript;

class ShiftToCar final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(ShiftToCar)
  public:
    // Fills an empty carController from this object and an empty controllerScript from the scene.
    void Awake() override;
    void Start() override;
    void Update() override;

    void Initiate();
    // Initiate after the time in real seconds, so a paused game still hands over.
    void CallInitiateWithWait(float time);
    // toParentTo may be null: the vehicle then stays where it is in the hierarchy.
    void CompleteTask(engine::Transform* toParentTo);
    bool IsPinned() const { return stop; }

    engine::Ptr<vehicle::CarController> carController;
    engine::CallbackList toDoOnShift;
    engine::CallbackList toDoOnComplete;
    engine::Ptr<GameControllerScript> controllerScript;
    bool unparent = false;
    bool startInitiated = false;

  private:
    engine::Routine InitiateEnumerator(float time);
    engine::Routine GetStopPosition();
    void SetBodyKinematic(bool kinematic);

    glm::vec3 stopPosition{0.0f};
    bool stop = false;
    bool handedOver_ = false;
};

}  // namespace trackside
