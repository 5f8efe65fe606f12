#pragma once
// A group of wagons standing on the track. When the engine reaches the group's trigger the group
// is offered on the train canvas, whose attach button couples it at the rear of the train;
// a group can also couple itself a second after the level starts. The detach button uncouples it.
#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"

namespace trackside {

class GameEvent;
class TrainPassengerController;
class TrainUIController;
class Wagon;

// One wagon of a group.
struct WagonOffset {
    TRACKSIDE_RECORD(WagonOffset)
  public:
    engine::Ptr<Wagon> theWagon;
    // Half the wagon's length along the track (world units).
    float offsetToApply = 0.0f;
    // A passenger wagon becomes the one stations serve when the group is coupled.
    bool isPassengerWagon = false;
    engine::Ptr<TrainPassengerController> passengerController;
    // Optional camera point on the wagon, added to the train's camera cycle on coupling.
    engine::Ptr<engine::Transform> cameraToAdd;
};

class TrainWagonSequence final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(TrainWagonSequence)
  public:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Offers the group on the train canvas and presses its attach button.
    void AttachWagonDirectly();
    // Turns the engine on and allows reversing, then couples the group, front first, behind
    // `front`, or behind the last vehicle coupled behind it: each wagon stands its own half length
    // plus the half length of the vehicle in front behind that vehicle.
    void AttachWagons(Wagon* front);
    // Uncouples every wagon of the group, front first.
    void DetachWagon();
    // Every wagon of the group is coupled to a train.
    bool IsCoupled() const;

    std::vector<WagonOffset> allWagonsInSeq;
    bool attachOnStart = false;
    engine::Ptr<GameEvent> onTrainReachSequence;

  private:
    bool Holds(const Wagon& wagon) const;
    void DisableTrigger();
    TrainUIController* CanvasOrLog();

    engine::LogOnce missingCanvas_;
};

}  // namespace trackside
