#pragma once
// The truck crane: driven on the vehicle kit to the site, then three sticks slew the
// superstructure, luff and telescope the boom, hoist the rope and work the outriggers. Raised
// feet give driving back, lowered feet take it away. Operation runs in the physics step.
#include "engine/Callbacks.h"
#include "engine/Routine.h"
#include "game/construction/DrivingMachineController.h"

namespace trackside {

class MobileCraneRef;
class MobileInputController;

class MobileCraneController final : public DrivingMachineController {
    TRACKSIDE_REFLECTED(MobileCraneController)
  public:
    void FixedUpdate() override;
    // The car refuses the driver, the guide line stops, the boom comes home, then the base.
    // The sticks keep acting afterwards, as long as their canvas can be used.
    void CompleteTask() override;

    void StartOperations(MobileCraneRef* craneRef);
    void resetCrane();

    engine::Ptr<MobileCraneRef> mobileCrane;
    engine::Ptr<MobileInputController> leftJoystick;
    engine::Ptr<MobileInputController> rightJoystick;
    engine::Ptr<MobileInputController> verticalFeetJoystick;
    engine::CallbackList onFeetUp;
    engine::CallbackList onFeetDown;

  protected:
    LineRendererArrow* GuideLine() const override;
    HookPickup* ToolSocket() const override;
    vehicle::CarController* Car() const override;
    engine::Transform* Tool() const override;
    const char* ToolTag() const override { return "craneHook"; }
    bool HasParts() override;

  private:
    void Telescope(float h);
    void MoveFeet(float v, float dt);
    engine::Routine resetCraneLoop();
};

}  // namespace trackside
