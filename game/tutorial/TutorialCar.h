#pragma once
// The car lesson: accelerate (left once the car goes faster than 30 km/h), steer and brake
// (5 s each, whatever the player does), then a camera cuts to the destination for 5 s and the
// player drives there; the scene's end trigger ends the lesson.
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/EnumNames.h"
#include "game/tutorial/TutorialElement.h"

namespace trackside {

namespace vcam {
class VirtualCamera;
}
namespace vehicle {
class CarController;
}
class TutorialMaker;

class TutorialCar final : public TutorialElement {
    TRACKSIDE_REFLECTED(TutorialCar)
  public:
    enum class TutorialState { Accelerate = 0, Steer = 1, Brake = 2 };
    // km/h the car must go beyond to leave the first step.
    static constexpr float kAccelerateSpeed = 30.0f;
    static constexpr float kStepTime = 5.0f;
    static constexpr int kDestinationPriority = 200;
    static constexpr float kDestinationViewTime = 5.0f;

    static std::string Message(TutorialState state);

    void LateUpdate() override;
    void OpenTut(TutorialController* tutCon) override;

    void ChangeState(TutorialState newState);
    void NowBrakeCar();
    void PointToDest();

    engine::Ptr<vcam::VirtualCamera> pointingToDest;
    std::vector<std::string> allAnimations;
    engine::Ptr<engine::Animation> uIAnimations;
    TutorialState currentState = TutorialState::Accelerate;
    engine::Ptr<TutorialMaker> tutorial;
    engine::Ptr<vehicle::CarController> car;

  private:
    void PlayHintAnimation(TutorialState state);
};

}  // namespace trackside

TRACKSIDE_ENUM(trackside::TutorialCar::TutorialState, "Accelerate", "Steer", "Brake")
