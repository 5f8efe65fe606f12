#pragma once
// The excavator: a tracked digger driven on the vehicle kit. The left stick slews the body
// (horizontal) and moves the boom (vertical), the right stick moves the forearm (horizontal) and
// curls the bucket (vertical); the track belts run while it drives.
#include "game/construction/DrivingMachineController.h"

namespace trackside {

class ExcavatorRef;
class MobileInputController;

class ExcavatorController final : public DrivingMachineController {
    TRACKSIDE_REFLECTED(ExcavatorController)
  public:
    void Start() override;
    void Update() override;
    // The base start; a digger set to work without the car kit holds its body still.
    void Inititate() override;
    // The car refuses the driver, the guide line stops, the parts go home, then the base.
    void CompleteTask() override;
    void PickedUpSegmented() override;
    void DroppedSegmented() override;

    engine::Ptr<ExcavatorRef> excavatorRef;
    bool useWithoutCarKit = false;
    engine::Ptr<MobileInputController> leftJoy;
    engine::Ptr<MobileInputController> rightJoy;

  protected:
    LineRendererArrow* GuideLine() const override;
    HookPickup* ToolSocket() const override;
    vehicle::CarController* Car() const override;
    engine::Transform* Tool() const override;
    const char* ToolTag() const override { return "excavatorBucket"; }
    bool HasParts() override;

  private:
    void RunTracks();
};

}  // namespace trackside
