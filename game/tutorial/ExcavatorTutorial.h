#pragma once
// The excavator lesson: drive to the marked point, turn the body to the heap, lower arm and
// bucket into it, lift the scoop, turn back and empty the bucket over the dump. The scoop is
// shown, not dug: the heap shrinks and the dump grows as the steps go.
#include "engine/EnumNames.h"
#include "engine/Transform.h"
#include "game/tutorial/TutorialElement.h"

namespace trackside {

namespace engine {
class Canvas;
}
class ExcavatorController;
class JoystickTut;
class OnPlayerTriggerEvent;
class ShiftToCar;
class TrainCameraSystem;
class TutorialMaker;

class ExcavatorTutorial final : public TutorialElement {
    TRACKSIDE_REFLECTED(ExcavatorTutorial)
  public:
    enum class TutorialState {
        DriveToPoint = 0,
        RotateBody,
        ArmDown,
        BucketDown,
        ArmUp,
        BodyRotate2,
        BucketUp,
        Done
    };
    // Degrees of the body's heading between which it faces the heap.
    static constexpr float kHeapHeadingLow = 250.0f;
    static constexpr float kHeapHeadingHigh = 275.0f;
    // Below this heading the body has turned back to the dump.
    static constexpr float kDumpHeading = 20.0f;
    // The bucket's rotation x beyond which it has dug in.
    static constexpr float kBucketDug = 0.5f;
    static constexpr float kEndDelay = 4.0f;
    static constexpr float kScoopTime = 2.0f;
    static constexpr float kDumpScale = 8.0f;

    void Update() override;
    void OpenTut(TutorialController* tutCon) override;
    void BeginTutorial();
    void ChangeState(TutorialState newState);

    TutorialState currentState = TutorialState::DriveToPoint;
    engine::Ptr<engine::Canvas> carHudCanvas;
    engine::Ptr<TrainCameraSystem> trainCamera;
    engine::Ptr<ShiftToCar> shiftTo;
    engine::Ptr<ExcavatorController> controller;
    engine::Ptr<TutorialMaker> tutorialMaker;
    engine::Ptr<OnPlayerTriggerEvent> drivePointA;
    engine::Ptr<engine::Transform> toPickup;
    engine::Ptr<engine::Transform> toDrop;
    engine::Ptr<engine::Transform> acceleratorPoint;
    engine::Ptr<JoystickTut> leftJoy;
    engine::Ptr<JoystickTut> rightJoy;

  private:
    // The digger's body heading in degrees (0 to 360) and the arm's and bucket's rotation x.
    float BodyHeading() const;
    float ArmX() const;
    float BucketX() const;
};

}  // namespace trackside

TRACKSIDE_ENUM(trackside::ExcavatorTutorial::TutorialState, "DriveToPoint", "RotateBody", "ArmDown",
               "BucketDown", "ArmUp", "BodyRotate2", "BucketUp", "Done")
