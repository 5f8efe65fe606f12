#pragma once
// The bulldozer lesson: drive to the marked point, lower the arm and the bucket, pick up the
// load, lift it and drive it to its drop point. Reaching the final point starts the lowering
// again there; the drop ends the lesson from whatever step it is in.
#include "engine/EnumNames.h"
#include "engine/Transform.h"
#include "game/tutorial/TutorialElement.h"

namespace trackside {

namespace engine {
class Canvas;
}
namespace vcam {
class VirtualCamera;
}
class BullDozerController;
class BulldozerPickable;
class OnPlayerTriggerEvent;
class Quil_DropPoint;
class ShiftToCar;
class TrainCameraSystem;
class TutorialMaker;

class BulldozerTutorial final : public TutorialElement {
    TRACKSIDE_REFLECTED(BulldozerTutorial)
  public:
    // CupUp has its hint but no step leads to it.
    enum class TutorialState {
        DriveToPoint = 0,
        LifterDown,
        CupDown,
        ToPickup,
        PickedUp,
        LifterUp,
        CupUp,
        LastPoint,
        Done
    };

    void Update() override;
    void OpenTut(TutorialController* tutCon) override;
    void ChangeToReachPoint();
    void ChangeState(TutorialState newState);

    TutorialState currentState = TutorialState::DriveToPoint;
    engine::Ptr<engine::Canvas> carHudCanvas;
    engine::Ptr<TrainCameraSystem> trainCamera;
    engine::Ptr<ShiftToCar> shiftTo;
    engine::Ptr<BullDozerController> controller;
    engine::Ptr<TutorialMaker> tutorial;
    engine::Ptr<BulldozerPickable> pickup;
    engine::Ptr<Quil_DropPoint> drop;
    engine::Ptr<vcam::VirtualCamera> staticLookCam;
    engine::Ptr<vcam::VirtualCamera> lifterCam;
    engine::Ptr<OnPlayerTriggerEvent> DriveToPoint;
    engine::Ptr<OnPlayerTriggerEvent> finalPointDT;
    engine::Ptr<engine::Transform> hMax;
    engine::Ptr<engine::Transform> hMin;
    engine::Ptr<engine::Transform> vMax;
    engine::Ptr<engine::Transform> vMin;
};

}  // namespace trackside

TRACKSIDE_ENUM(trackside::BulldozerTutorial::TutorialState, "DriveToPoint", "LifterDown", "CupDown",
               "ToPickup", "PickedUp", "LifterUp", "CupUp", "LastPoint", "Done")
