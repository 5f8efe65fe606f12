#pragma once
// The forklift: driven on the vehicle kit, one stick raises and lowers the forks. A forklift
// that starts loaded tells the scene once that its load is up and once that it is down.
#include "engine/Callbacks.h"
#include "game/construction/DrivingMachineController.h"

namespace trackside {

class ForkliftRef;
class MobileInputController;

class ForkliftController final : public DrivingMachineController {
    TRACKSIDE_REFLECTED(ForkliftController)
  public:
    void Update() override;
    // The car refuses the driver, the guide line stops, then the base. The forks stay where
    // they are (the record's ResetOrientation is the scene's to call).
    void CompleteTask() override;

    void StartOperations(ForkliftRef* ref);
    void SetupRefs(ForkliftRef* ref);
    // A new objective and the guide line to it, leaving isInitiated alone.
    void ChangeTarget(engine::Transform* toPick);
    bool AreForksAtBottom() const;
    bool AreForksAtTop() const;
    void checkIfLoadedUp();
    void checkIfLoadedDown();

    engine::Ptr<ForkliftRef> forklift;
    bool isLoaded = false;
    engine::Ptr<MobileInputController> joystick;
    engine::CallbackList onLoadedReachTop;
    engine::CallbackList onLoadedReachBottom;

  protected:
    LineRendererArrow* GuideLine() const override;
    HookPickup* ToolSocket() const override;
    vehicle::CarController* Car() const override;
    engine::Transform* Tool() const override;
    const char* ToolTag() const override { return "forkLiftForks"; }
    bool HasParts() override;

  private:
    bool onceUp = false;
    bool onceDown = false;
};

}  // namespace trackside
