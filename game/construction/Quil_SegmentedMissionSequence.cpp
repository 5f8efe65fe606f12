#include "game/construction/Quil_SegmentedMissionSequence.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "game/construction/OneTimeReaction.h"
#include "game/construction/Quil_Controller.h"
#include "game/construction/SegmentedPickup.h"
#include "game/road/ShiftToCar.h"

namespace trackside {

TRACKSIDE_TYPE(Quil_SegmentedMissionSequence, engine::Behaviour) {
    using M = Quil_SegmentedMissionSequence;
    t.Field("quil_Controller", &M::quil_Controller);
    t.Field("csCar", &M::csCar);
    t.Field("excavatorObjPick", &M::excavatorObjPick);
    t.Field("excavatorObjDrop", &M::excavatorObjDrop);
    t.Field("toDoOnCompleteSequence", &M::toDoOnCompleteSequence);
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
    excavatorObjDrop->SetupController(quil_Controller.Get());
    excavatorObjPick->SetupController(quil_Controller.Get());
    GoToStep(0);
    if (ShiftToCar* car = csCar.Get()) car->Initiate();
}

void Quil_SegmentedMissionSequence::GoToStep(int numb) {
    if (!IsComplete()) return;
    objective = excavatorObjPick;
    SegmentedPickup& dig = *excavatorObjPick;
    dig.gameObject().SetActive(true);
    if (numb == 0)
        quil_Controller->Inititate(&dig.transform());
    else
        quil_Controller->ChangeObjective(&dig.transform());
    const engine::Ptr<Quil_SegmentedMissionSequence> self(this);
    AddOneTimeReaction(dig.onPickup, [self, numb] {
        if (Quil_SegmentedMissionSequence* s = self.Get()) s->PickedUp(numb);
    });
}

void Quil_SegmentedMissionSequence::PickedUp(int num) {
    if (!IsComplete()) return;
    quil_Controller->PickedUpSegmented();
    objective = excavatorObjDrop;
    SegmentedPickup& dump = *excavatorObjDrop;
    quil_Controller->ChangeObjective(&dump.transform());
    dump.gameObject().SetActive(true);
    const engine::Ptr<Quil_SegmentedMissionSequence> self(this);
    AddOneTimeReaction(dump.onDrop, [self, num] {
        if (Quil_SegmentedMissionSequence* s = self.Get()) s->Dropped(num);
    });
}

void Quil_SegmentedMissionSequence::Dropped(int num) {
    if (!IsComplete()) return;
    quil_Controller->DroppedSegmented();
    if (num < excavatorObjDrop->scaleReductionSteps - 1) {
        GoToStep(num + 1);
        return;
    }
    quil_Controller->CompleteTask();
    toDoOnCompleteSequence.Invoke();
}

}  // namespace trackside
