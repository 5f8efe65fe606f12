#pragma once
// The tower crane lesson: lower the claw onto the load, lift it, turn the jib, run the trolley
// out and lower the load onto its drop point. The crane's own camera shows it all.
#include "engine/EnumNames.h"
#include "game/tutorial/TutorialElement.h"

namespace trackside {

class JoystickTut;
class MobileCranePickable;
class Quil_DropPoint;
class StaticCraneController;
class StaticCraneRef;
class TutorialMaker;

class StaticCraneTutorial final : public TutorialElement {
    TRACKSIDE_REFLECTED(StaticCraneTutorial)
  public:
    enum class TutorialState { RopeDown = 0, RopeUp, BodyRotate, ArmsOut, RopeDown2, Done };
    // Where each step's pose is reached: the rope's length (its scale), the jib's heading and
    // the trolley's run.
    static constexpr float kRopeUp = 0.9f;
    static constexpr float kDropHeadingLow = 88.0f;
    static constexpr float kDropHeadingHigh = 100.0f;
    static constexpr float kTrolleyOut = 70.0f;

    void Update() override;
    void OpenTut(TutorialController* tutCon) override;
    void BeginTutorial();
    void ChangeState(TutorialState newState);

    TutorialState currentState = TutorialState::RopeDown;
    engine::Ptr<TutorialMaker> tutorialMaker;
    engine::Ptr<StaticCraneController> controller;
    engine::Ptr<MobileCranePickable> toPickup;
    engine::Ptr<Quil_DropPoint> toDrop;
    engine::Ptr<JoystickTut> leftJoy;
    engine::Ptr<JoystickTut> rightJoy;
    engine::Ptr<JoystickTut> bottomJoy;

  private:
    const StaticCraneRef* Crane() const;
};

}  // namespace trackside

TRACKSIDE_ENUM(trackside::StaticCraneTutorial::TutorialState, "RopeDown", "RopeUp", "BodyRotate",
               "ArmsOut", "RopeDown2", "Done")
