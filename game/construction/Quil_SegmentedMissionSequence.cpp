/*
 * Repeats a dig step and a dump step over the same two zones, one pair for each scoop. GoToStep
 * gives the step helpers the dig zone and PickedUp, PickedUp gives them the dump zone and Dropped,
 * and Dropped finishes the step against the dump zone's step count. The machine hears of each half
 * before the helpers go on.
 */
#include "game/construction/Quil_SegmentedMissionSequence.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "game/construction/MissionSteps.h"
#include "game/construction/Quil_Controller.h"
#include "game/construction/SegmentedPickup.h"

namespace trackside {

TRACKSIDE_TYPE(Quil_SegmentedMissionSequence, engine::Behaviour) {
    using M = Quil_SegmentedMissionSequence;
    t.Field("quil_Controller", &M::quil_Controller)
        .Doc("the digging machine (bulldozer or excavator)")
        .Required();
    t.Field("csCar", &M::csCar)
        .Doc("hands driving to the machine when the mission starts; may be empty");
    t.Field("excavatorObjPick", &M::excavatorObjPick)
        .Doc("the dig zone (its currentZone is Pickup)")
        .Required();
    t.Field("excavatorObjDrop", &M::excavatorObjDrop)
        .Doc("the dump zone (its currentZone is Drop); its scaleReductionSteps counts the scoops")
        .Required();
    t.Field("toDoOnCompleteSequence", &M::toDoOnCompleteSequence)
        .Doc("run once the last scoop is dumped");
    t.Method("InitiateSeqDelayed", &M::InitiateSeqDelayed);
    t.Method("InitiateSeq", &M::InitiateSeq);
    t.Method("GoToStep", &M::GoToStep);
}

bool Quil_SegmentedMissionSequence::IsComplete() {
    const bool complete = quil_Controller && excavatorObjPick && excavatorObjDrop;
    if (!complete)
        incomplete_.Warning([this] {
            return "Quil_SegmentedMissionSequence on " + GetName() +
                   " needs its machine, dig zone and dump zone; the mission does not start";
        });
    return complete;
}

void Quil_SegmentedMissionSequence::InitiateSeqDelayed(float timeDelay) {
    Invoke("InitiateSeq", timeDelay);
}

void Quil_SegmentedMissionSequence::InitiateSeq() {
    if (!IsComplete()) return;
    // Both zones need the machine before the first step, because a zone ignores contacts until
    // SetupController has run.
    excavatorObjDrop->SetupController(quil_Controller.Get());
    excavatorObjPick->SetupController(quil_Controller.Get());
    mission_steps::Start(*this);
}

// The number is passed on without a range test: it selects no zone, as every step digs in the same
// one.
void Quil_SegmentedMissionSequence::GoToStep(int numb) {
    if (!IsComplete()) return;
    objective = excavatorObjPick;
    mission_steps::ShowLoad(*this, numb, *excavatorObjPick,
                            &Quil_SegmentedMissionSequence::PickedUp);
}

void Quil_SegmentedMissionSequence::PickedUp(int num) {
    if (!IsComplete()) return;
    // An empty hook in the base controller; a digging machine can override it to react to the full
    // scoop.
    quil_Controller->PickedUpSegmented();
    objective = excavatorObjDrop;
    // The zone runs onDrop before it counts the scoop, so Dropped is called ahead of that count.
    mission_steps::ShowDropTarget(*this, num, *excavatorObjDrop, excavatorObjDrop->onDrop,
                                  &Quil_SegmentedMissionSequence::Dropped);
}

void Quil_SegmentedMissionSequence::Dropped(int num) {
    if (!IsComplete()) return;
    quil_Controller->DroppedSegmented();
    // The total is read afresh at each dump, and from the dump zone alone; the dig zone's own step
    // count plays no part.
    mission_steps::FinishStep(*this, num, excavatorObjDrop->scaleReductionSteps);
}

}  // namespace trackside
