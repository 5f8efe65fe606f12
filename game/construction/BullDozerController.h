#pragma once
// The bulldozer: driven on the vehicle kit; one stick lifts the arm (vertical) and tilts the
// bucket (horizontal). It carries single loads or moves a heap scoop by scoop.
#include "game/construction/DrivingMachineController.h"

namespace trackside {

class BulldozerRef;
class MobileInputController;

class BullDozerController final : public DrivingMachineController {
    TRACKSIDE_REFLECTED(BullDozerController)
  public:
    void Update() override;
    // The arm and bucket back to their first pose, the car refuses the driver, then the base.
    void CompleteTask() override;
    void PickedUpSegmented() override;
    void DroppedSegmented() override;

    void StartOperations(BulldozerRef* ref);
    void SetupRefs(BulldozerRef* ref);
    // On the parts' rotation quaternion x: lowering a part makes it larger.
    bool IsArmAtBottom() const;
    bool IsArmAtTop() const;
    bool IsBucketAtBottom() const;
    bool IsBucketAtTop() const;

    engine::Ptr<BulldozerRef> bulldozer;
    engine::Ptr<MobileInputController> joystick;

  protected:
    LineRendererArrow* GuideLine() const override;
    HookPickup* ToolSocket() const override;
    vehicle::CarController* Car() const override;
    engine::Transform* Tool() const override;
    const char* ToolTag() const override { return "bullDozerCup"; }
    bool HasParts() override;

  private:
    float ArmX() const;
    float CupX() const;
};

}  // namespace trackside
