#pragma once
// The tower crane: it does not drive. Three joysticks slew the jib, run the trolley along it and
// lower or raise the hook, seen through the crane's own camera while it is in operation. When
// the job is done the crane stops reading its sticks and brings the trolley in and the hook up.
#include "engine/Log.h"
#include "engine/Routine.h"
#include "game/construction/Quil_Controller.h"

namespace trackside {

class MobileInputController;
class StaticCraneRef;

class StaticCraneController final : public Quil_Controller {
    TRACKSIDE_REFLECTED(StaticCraneController)
  public:
    using Quil_Controller::Inititate;

    void Start() override;
    void Update() override;
    // The base, then in operation with the crane camera taking over the view.
    void Inititate() override;
    void ChangeObjective(engine::Transform* nextPoint) override;
    // The base, then out of operation, the crane camera back to 0, the guide line stopped and
    // the crane reset.
    void CompleteTask() override;
    void ObjectDropped(engine::GameObject* load) override;
    void ResetCrane();

    engine::Ptr<StaticCraneRef> craneRef;
    engine::Ptr<MobileInputController> rotateAxis;
    engine::Ptr<MobileInputController> ropeAxis;
    engine::Ptr<MobileInputController> armAxis;

  protected:
    LineRendererArrow* GuideLine() const override;
    HookPickup* ToolSocket() const override;

  private:
    engine::Routine resetCraneLoop();
    // The record with every part, or null (said once).
    StaticCraneRef* Crane();
    engine::LogOnce missingParts_;
};

}  // namespace trackside
