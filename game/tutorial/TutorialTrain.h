#pragma once
// The train tutorial: look around, zoom, start the engine, accelerate, brake, reverse and choose
// the branch, one step at a time. Each step shows its message through the tutorial maker and
// plays its hint animation on the control canvas; the step is left when the player has done
// what it asks, seen from touch gestures, the train's engine and speed, or the branch selector.
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/EnumNames.h"
#include "game/tutorial/TutorialElement.h"
#include "touch/Finger.h"

namespace trackside {

namespace engine {
class Slider;
}
class TrainEngineControllable;
class TutorialMaker;

class TutorialTrain final : public TutorialElement {
    TRACKSIDE_REFLECTED(TutorialTrain)
  public:
    enum class TutorialState {
        SwipeCam = 0,
        PinchCam,
        StartTrain,
        AccelerateTrain,
        BrakeTrain,
        ReverseTrain,
        DirectionTrain,
        Done
    };
    // km/h the train must go beyond to leave the accelerating and the reversing steps.
    static constexpr int kAccelerateSpeed = 50;
    static constexpr int kReverseSpeed = 15;
    static constexpr float kEndDelay = 3.0f;
    static constexpr float kMoveBackMessageDelay = 2.0f;

    static std::string Message(TutorialState state);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OpenTut(TutorialController* tutCon) override;

    void ChangeState(TutorialState newState);
    void StartedTrain();
    void NowBrake();
    void NowChangeDirection();
    void NowAccelerateMessage();

    std::vector<std::string> allAnimations;
    engine::Ptr<engine::Animation> uIAnimations;
    TutorialState currentState = TutorialState::SwipeCam;
    engine::Ptr<TutorialMaker> tutorial;
    engine::Ptr<TrainEngineControllable> train;
    engine::Ptr<engine::Slider> directionChange;

  private:
    void OnGesture();
    void OnBranchChanged();
    void PlayHintAnimation(TutorialState state);

    // The branch selector's value when the lesson opened: a different one is a branch chosen.
    float branchAtOpen_ = 0.0f;
    bool moveBackShown_ = false;
    int gestureListener_ = 0;
    int branchListener_ = 0;
    std::vector<const touch::Finger*> fingers_;
};

}  // namespace trackside

TRACKSIDE_ENUM(trackside::TutorialTrain::TutorialState, "SwipeCam", "PinchCam", "StartTrain",
               "AccelerateTrain", "BrakeTrain", "ReverseTrain", "DirectionTrain", "Done")
