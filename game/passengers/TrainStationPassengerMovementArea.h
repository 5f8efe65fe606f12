#pragma once
// A station platform's trigger: the first time the engine enters it, the train is stopped, the
// station camera takes the view and passengers leave the active passenger wagon, board it, or
// both, through the door areas this station opens; then the train is handed back to the player.
#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "engine/EnumNames.h"

namespace trackside {

namespace vcam {
class VirtualCamera;
}
class TrainPassengerController;

class TrainStationPassengerMovementArea final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(TrainStationPassengerMovementArea)
  public:
    enum class EnterExitState { Entering = 0, Exiting = 1, Both = 2 };

    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;

    // Opens this station's door areas on the wagon (L1, L2, R1, R2 in that order).
    void SetupPassengerDoors(TrainPassengerController* train);
    // Starts the passengers' walks, a second after the train was told to stop.
    void StartSequence();
    // Hands the train back: icons hidden, engine on, the view back, toDoOnCompleteOp.
    void EndCutsceneTotal();
    bool HasRun() const { return doneOnce; }

    bool L1 = false;
    bool L2 = false;
    bool R1 = false;
    bool R2 = false;
    EnterExitState currentState = EnterExitState::Entering;
    int counterOfPasssengers = 1;
    engine::Ptr<vcam::VirtualCamera> toChangeTo;
    engine::CallbackList toDoOnCompleteOp;
    engine::CallbackList toDoOnStartOp;

  private:
    // The wagon the passenger canvas points at, else the registry's.
    TrainPassengerController* ServedWagon() const;
    void RemoveListeners();

    bool doneOnce = false;
    // This station's listeners on the wagon's completion lists, removed once they have run.
    engine::Ptr<TrainPassengerController> listenedTo_;
    int exitListener_ = 0;
    int entryListener_ = 0;
};

}  // namespace trackside

TRACKSIDE_ENUM(trackside::TrainStationPassengerMovementArea::EnterExitState, "Entering", "Exiting",
               "Both")
