#pragma once
// The forklift lesson: drive to the marked point, lower the forks, drive in under the load,
// lift it, drive to the second point, lower the load onto its drop point and back away.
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
namespace vehicle {
class CarController;
}
class ForkliftController;
class OnPlayerTriggerEvent;
class Quil_DropPoint;
class Quil_Pickable;
class ShiftToCar;
class TrainCameraSystem;
class TutorialMaker;

class ForkliftTutorial final : public TutorialElement {
    TRACKSIDE_REFLECTED(ForkliftTutorial)
  public:
    enum class TutorialState {
        DriveToPoint = 0,
        ForksDown,
        ToPickup,
        ForksLift,
        ToDropPoint,
        ForksDownEnd,
        Reverse,
        Done
    };
    // The speed (km/h, as the car reports it) the forklift must back away faster than.
    static constexpr float kReverseSpeed = 15.0f;
    static constexpr float kLiftPause = 0.1f;

    void Update() override;
    void OpenTut(TutorialController* tutCon) override;
    void BeginTutorial();
    void ChangeState(TutorialState newState);

    TutorialState currentState = TutorialState::DriveToPoint;
    engine::Ptr<engine::Canvas> carHudCanvas;
    engine::Ptr<TrainCameraSystem> trainCamera;
    engine::Ptr<ShiftToCar> shiftTo;
    engine::Ptr<ForkliftController> controller;
    engine::Ptr<TutorialMaker> tutorialMaker;
    engine::Ptr<vcam::VirtualCamera> forksCam;
    engine::Ptr<OnPlayerTriggerEvent> drivePointA;
    engine::Ptr<OnPlayerTriggerEvent> drivePointB;
    engine::Ptr<Quil_Pickable> toPickup;
    engine::Ptr<Quil_DropPoint> toDrop;
    engine::Ptr<engine::Transform> vMin;
    engine::Ptr<engine::Transform> vMax;
    engine::Ptr<engine::Transform> acceleratorPoint;
    engine::Ptr<engine::Transform> brakePoint;
    engine::Ptr<vehicle::CarController> carController;
};

}  // namespace trackside

TRACKSIDE_ENUM(trackside::ForkliftTutorial::TutorialState, "DriveToPoint", "ForksDown", "ToPickup",
               "ForksLift", "ToDropPoint", "ForksDownEnd", "Reverse", "Done")
