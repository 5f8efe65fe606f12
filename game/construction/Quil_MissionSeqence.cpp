#include "game/construction/Quil_MissionSeqence.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "game/construction/OneTimeReaction.h"
#include "game/construction/Quil_Controller.h"
#include "game/construction/Quil_DropPoint.h"
#include "game/construction/Quil_Pickable.h"
#include "game/road/ShiftToCar.h"

namespace trackside {

TRACKSIDE_TYPE(Quil_MissionSeqence, engine::Behaviour) {
    using M = Quil_MissionSeqence;
    t.Field("quil_Controller", &M::quil_Controller);
    t.Field("csCar", &M::csCar);
    t.Field("allObjectives", &M::allObjectives);
    t.Field("toDoOnCompleteSequence", &M::toDoOnCompleteSequence);
    t.Method("InitiateSeqDelayed", &M::InitiateSeqDelayed);
    t.Method("InitiateSeq", &M::InitiateSeq);
    t.Method("GoToStep", &M::GoToStep);
}

bool Quil_MissionSeqence::IsComplete() {
    bool complete = quil_Controller && !allObjectives.empty();
    for (const SingleObjective& o : allObjectives) complete = complete && o.toPick && o.dropPoint;
    if (!complete)
        incomplete_.Warning([this] {
            return "Quil_MissionSeqence on " + GetName() +
                   " needs its machine and at least one objective with a load and a drop point; "
                   "the mission does not start";
        });
    return complete;
}

void Quil_MissionSeqence::InitiateSeqDelayed(float timeDelay) {
    Invoke("InitiateSeq", timeDelay);
}

void Quil_MissionSeqence::InitiateSeq() {
    if (!IsComplete()) return;
    CloseAll();
    GoToStep(0);
    if (ShiftToCar* car = csCar.Get()) car->Initiate();
}

void Quil_MissionSeqence::CloseAll() {
    for (const SingleObjective& o : allObjectives) {
        o.toPick->gameObject().SetActive(false);
        o.dropPoint->gameObject().SetActive(false);
    }
}

void Quil_MissionSeqence::GoToStep(int numb) {
    if (!IsComplete()) return;
    if (numb < 0 || numb >= static_cast<int>(allObjectives.size())) {
        engine::Log::Warning("Quil_MissionSeqence on " + GetName() + ": there is no step " +
                             std::to_string(numb));
        return;
    }
    objective = allObjectives[numb];
    Quil_Pickable& load = *objective.toPick;
    load.gameObject().SetActive(true);
    if (numb == 0)
        quil_Controller->Inititate(&load.transform());
    else
        quil_Controller->ChangeObjective(&load.transform());
    const engine::Ptr<Quil_MissionSeqence> self(this);
    AddOneTimeReaction(load.onPickup, [self, numb] {
        if (Quil_MissionSeqence* s = self.Get()) s->PickedUp(numb);
    });
}

void Quil_MissionSeqence::PickedUp(int num) {
    if (!IsComplete()) return;
    objective = allObjectives[num];
    Quil_DropPoint& dropPoint = *objective.dropPoint;
    quil_Controller->ChangeObjective(&dropPoint.transform());
    dropPoint.gameObject().SetActive(true);
    const engine::Ptr<Quil_MissionSeqence> self(this);
    AddOneTimeReaction(objective.toPick->onDrop, [self, num] {
        if (Quil_MissionSeqence* s = self.Get()) s->Dropped(num);
    });
}

void Quil_MissionSeqence::Dropped(int num) {
    if (!IsComplete()) return;
    if (num < static_cast<int>(allObjectives.size()) - 1) {
        GoToStep(num + 1);
        return;
    }
    quil_Controller->CompleteTask();
    toDoOnCompleteSequence.Invoke();
}

}  // namespace trackside
