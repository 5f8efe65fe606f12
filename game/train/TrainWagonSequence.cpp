#include "game/train/TrainWagonSequence.h"

#include <cstddef>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "game/core/GameEvent.h"
#include "game/flow/Kel_SceneManager.h"
#include "game/passengers/TrainPassengerController.h"
#include "game/train/TrainCameraSystem.h"
#include "game/train/TrainPlayerVariant.h"
#include "game/train/TrainUIController.h"
#include "game/train/Wagon.h"

namespace trackside {

TRACKSIDE_TYPE(WagonOffset, void) {
    t.Field("theWagon", &WagonOffset::theWagon).Doc("the wagon").Required();
    t.Field("offsetToApply", &WagonOffset::offsetToApply)
        .Doc("half the wagon's length along the track, m")
        .Range(0, 100);
    t.Field("isPassengerWagon", &WagonOffset::isPassengerWagon).Doc("the wagon carries passengers");
    t.Field("passengerController", &WagonOffset::passengerController)
        .Doc("its passenger handling, registered on coupling when isPassengerWagon");
    t.Field("cameraToAdd", &WagonOffset::cameraToAdd)
        .Doc("optional camera point added to the train's camera cycle on coupling");
}

TRACKSIDE_TYPE(TrainWagonSequence, engine::Behaviour) {
    // The order matters: entry 0 couples to the train, and each later wagon follows the entry
    // before it.
    t.Field("allWagonsInSeq", &TrainWagonSequence::allWagonsInSeq)
        .Doc("the group's wagons, front first");
    t.Field("attachOnStart", &TrainWagonSequence::attachOnStart)
        .Doc("couple the group 1 s after the level starts, without the trigger");
    t.Field("onTrainReachSequence", &TrainWagonSequence::onTrainReachSequence)
        .Doc("raised when the engine enters the trigger");
    // Start schedules this method by the same name, so change both together.
    t.Method("AttachWagonDirectly", &TrainWagonSequence::AttachWagonDirectly);
    t.Method("AttachWagons", &TrainWagonSequence::AttachWagons);
    t.Method("DetachWagon", &TrainWagonSequence::DetachWagon);
}

namespace {
// A group that couples itself waits this long after the level starts (game seconds).
constexpr float kAttachOnStartDelay = 1.0f;
// Far more vehicles than any train pulls: ends the walk to the rear of a chain that loops.
constexpr int kMaxVehiclesBehind = 1000;
}  // namespace

void TrainWagonSequence::Start() {
    if (!attachOnStart) return;
    Invoke("AttachWagonDirectly", kAttachOnStartDelay);
    // Switched off now rather than after the delay, so the train cannot set off the normal offer
    // in between.
    DisableTrigger();
}

void TrainWagonSequence::OnTriggerEnter(engine::Collider& other) {
    // Wagons are ignored, so a wagon rolling through the trigger does not offer the group.
    if (!other.CompareTag("Player")) return;
    if (GameEvent* reached = onTrainReachSequence.Get()) reached->Raise();
    if (TrainUIController* canvas = CanvasOrLog()) canvas->OnEventWagonAttach(this);
    Kel_SceneManager::Instance().StopTheTrainBack();
    DisableTrigger();
}

void TrainWagonSequence::AttachWagonDirectly() {
    if (TrainUIController* canvas = CanvasOrLog()) {
        // The offer must come first, because the canvas couples the group it has stored.
        canvas->OnEventWagonAttach(this);
        canvas->AttachWagon();
    }
    DisableTrigger();
}

void TrainWagonSequence::AttachWagons(Wagon* front) {
    Kel_SceneManager& registry = Kel_SceneManager::Instance();
    const TrainPlayerVariant* variant = registry.playerVariant.Get();
    if (!front || !variant) {
        engine::Log::Warning("TrainWagonSequence on " + GetName() + ": " +
                             (front ? "no train model is set up" : "no wagon to couple behind") +
                             "; the group is not coupled");
        return;
    }
    // A gap in the group would leave the wagons behind it without a vehicle to follow.
    for (std::size_t i = 0; i < allWagonsInSeq.size(); ++i) {
        if (!allWagonsInSeq[i].theWagon) {
            engine::Log::Error("TrainWagonSequence on " + GetName() + ": allWagonsInSeq[" +
                               std::to_string(i) + "] has no wagon; the group is not coupled");
            return;
        }
    }
    registry.AllowMovementAllSides();
    // A train that already pulls vehicles behind `front` (a coach coupled on start) takes the
    // group at its rear: coupled straight behind `front`, the group would cut those vehicles
    // off the chain and leave them standing. Each vehicle stands its own half length plus the
    // one in front's behind that one, so the halves follow from the offsets.
    Wagon* rear = front;
    float rearHalf = variant->halfSizeOfTrain;
    // The walk stops at this group's own wagons: a group coupled again stays where it is.
    for (int i = 0;
         i < kMaxVehiclesBehind && rear->back && rear->back->isAttached && !Holds(*rear->back);
         ++i) {
        rear = rear->back.Get();
        rearHalf = rear->offset - rearHalf;
    }
    TrainCameraSystem* cameras = registry.activePlayerCamera.Get();
    for (std::size_t i = 0; i < allWagonsInSeq.size(); ++i) {
        const WagonOffset& entry = allWagonsInSeq[i];
        Wagon& wagon = *entry.theWagon;
        if (entry.isPassengerWagon) {
            if (TrainPassengerController* passengers = entry.passengerController.Get())
                registry.AddPassengerWagon(passengers);
            else
                engine::Log::Warning("TrainWagonSequence on " + GetName() + ": " + wagon.GetName() +
                                     " is a passenger wagon without a passengerController; "
                                     "stations pass it by");
        }
        // Centre to centre is the sum of the two neighbours' half lengths.
        if (i == 0) {
            wagon.AttachWagon(rear);
            wagon.offset = entry.offsetToApply + rearHalf;
        } else {
            const WagonOffset& ahead = allWagonsInSeq[i - 1];
            wagon.AttachWagon(ahead.theWagon.Get());
            wagon.offset = entry.offsetToApply + ahead.offsetToApply;
        }
        engine::Transform* cameraPoint = entry.cameraToAdd.Get();
        if (!cameraPoint) continue;
        if (cameras)
            cameras->AddCameraToList(cameraPoint);
        else
            engine::Log::Info("TrainWagonSequence on " + GetName() +
                              ": no train camera rig; the camera of " + wagon.GetName() +
                              " is not added");
    }
}

bool TrainWagonSequence::Holds(const Wagon& wagon) const {
    for (const WagonOffset& entry : allWagonsInSeq)
        if (entry.theWagon.Get() == &wagon) return true;
    return false;
}

// Goes through the group front to back and passes over entries without a wagon.
void TrainWagonSequence::DetachWagon() {
    for (const WagonOffset& entry : allWagonsInSeq)
        if (Wagon* wagon = entry.theWagon.Get()) wagon->DetachWagon();
}

// One loose wagon is enough to make this false. Entries without a wagon are passed over, so an
// empty group reports true.
bool TrainWagonSequence::IsCoupled() const {
    for (const WagonOffset& entry : allWagonsInSeq)
        if (const Wagon* wagon = entry.theWagon.Get(); wagon && !wagon->isAttached) return false;
    return true;
}

// Switches off the collider alone; the object and this behaviour stay active.
void TrainWagonSequence::DisableTrigger() {
    if (auto* trigger = gameObject().GetComponent<engine::Collider>()) trigger->SetEnabled(false);
}

// Can return null, so callers must check the result. The message is passed as a function, so its
// string is put together only if that function is run.
TrainUIController* TrainWagonSequence::CanvasOrLog() {
    if (TrainUIController* canvas = Kel_SceneManager::Instance().activePlayerCanvas.Get())
        return canvas;
    missingCanvas_.Warning([this] {
        return "TrainWagonSequence on " + GetName() +
               ": no train control canvas; the group is not offered";
    });
    return nullptr;
}

}  // namespace trackside
