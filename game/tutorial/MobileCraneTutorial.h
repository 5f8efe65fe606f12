#pragma once
// The truck crane lesson: drive to the marked point, lower the feet, turn the body, extend and
// lower the boom, then lift, retract and turn back. The lesson hangs the load on the hook when
// the boom is down and delivers it at the end itself; the crane's moves are the player's.
#include "engine/EnumNames.h"
#include "engine/Transform.h"
#include "game/tutorial/TutorialElement.h"

namespace trackside {

namespace engine {
class Canvas;
}
class JoystickTut;
class MobileCraneController;
class MobileCranePickable;
class MobileCraneRef;
class OnPlayerTriggerEvent;
class Quil_DropPoint;
class ShiftToCar;
class TrainCameraSystem;
class TutorialMaker;

class MobileCraneTutorial final : public TutorialElement {
    TRACKSIDE_REFLECTED(MobileCraneTutorial)
  public:
    enum class TutorialState {
        DriveToPoint = 0,
        FeetDown,
        BodyRotate,
        ArmsOut,
        ArmDown,
        ArmUp,
        ArmsIn,
        BodyRotate2,
        Done
    };
    // Where each step's pose is reached: the feet's height, the body's heading, the last boom
    // section's reach and the boom's angle.
    static constexpr float kFeetDown = 0.17f;
    static constexpr float kLoadHeadingLow = 180.0f;
    static constexpr float kLoadHeadingHigh = 270.0f;
    static constexpr float kHomeHeading = 20.0f;
    static constexpr float kArmsOut = 7.0f;
    static constexpr float kArmsIn = 4.0f;
    static constexpr float kBoomDown = 6.5f;
    static constexpr float kBoomUp = 20.0f;

    void Update() override;
    void OpenTut(TutorialController* tutCon) override;
    void BeginTutorial();
    void ChangeState(TutorialState newState);

    TutorialState currentState = TutorialState::DriveToPoint;
    engine::Ptr<engine::Canvas> carHudCanvas;
    engine::Ptr<TrainCameraSystem> trainCamera;
    engine::Ptr<ShiftToCar> shiftTo;
    engine::Ptr<MobileCraneController> controller;
    engine::Ptr<TutorialMaker> tutorialMaker;
    engine::Ptr<OnPlayerTriggerEvent> drivePointA;
    engine::Ptr<MobileCranePickable> toPickup;
    engine::Ptr<Quil_DropPoint> toDrop;
    engine::Ptr<engine::Transform> acceleratorPoint;
    engine::Ptr<JoystickTut> leftJoy;
    engine::Ptr<JoystickTut> rightJoy;
    engine::Ptr<JoystickTut> feetJoy;

  private:
    const MobileCraneRef* Crane() const;
    void AttachLoad();
    void DeliverLoad();
};

}  // namespace trackside

TRACKSIDE_ENUM(trackside::MobileCraneTutorial::TutorialState, "DriveToPoint", "FeetDown",
               "BodyRotate", "ArmsOut", "ArmDown", "ArmUp", "ArmsIn", "BodyRotate2", "Done")
