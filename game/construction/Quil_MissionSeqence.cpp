/*
 * Carries a list of loads through a chain of steps. GoToStep gives the step helpers a load
 * together with PickedUp, PickedUp gives them the drop point together with Dropped, and Dropped
 * has them finish the step against the number of objectives. The step's index travels along as an
 * argument, and each of these steps tests the setup again before it touches a load.
 */
#include "game/construction/Quil_MissionSeqence.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "game/construction/MissionSteps.h"
#include "game/construction/Quil_DropPoint.h"
#include "game/construction/Quil_Pickable.h"

namespace trackside {

TRACKSIDE_TYPE(Quil_MissionSeqence, engine::Behaviour) {
    using M = Quil_MissionSeqence;
    t.Field("quil_Controller", &M::quil_Controller)
        .Doc("the machine that carries out the mission")
        .Required();
    t.Field("csCar", &M::csCar)
        .Doc("hands driving to the machine when the mission starts; may be empty");
    t.Field("allObjectives", &M::allObjectives)
        .Doc("the objectives in mission order, at least one: a load and its drop point each");
    t.Field("toDoOnCompleteSequence", &M::toDoOnCompleteSequence)
        .Doc("run once the last load is delivered");
    t.Method("InitiateSeqDelayed", &M::InitiateSeqDelayed);
    t.Method("InitiateSeq", &M::InitiateSeq);
    t.Method("GoToStep", &M::GoToStep);
}

bool Quil_MissionSeqence::IsComplete() {
    // An empty list has to fail here, since the loop below would leave the result true.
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
    // The method is found by name, so renaming InitiateSeq means changing this string too.
    Invoke("InitiateSeq", timeDelay);
}

void Quil_MissionSeqence::InitiateSeq() {
    if (!IsComplete()) return;
    CloseAll();
    mission_steps::Start(*this);
}

// Dereferences each load and drop point untested, so it may run only after IsComplete has passed.
void Quil_MissionSeqence::CloseAll() {
    for (const SingleObjective& o : allObjectives) {
        o.toPick->gameObject().SetActive(false);
        o.dropPoint->gameObject().SetActive(false);
    }
}

void Quil_MissionSeqence::GoToStep(int numb) {
    if (!IsComplete()) return;
    // With three objectives, steps 0 to 2 pass; -1 or 3 is logged and leaves the current objective
    // as it was.
    if (numb < 0 || numb >= static_cast<int>(allObjectives.size())) {
        engine::Log::Warning("Quil_MissionSeqence on " + GetName() + ": there is no step " +
                             std::to_string(numb));
        return;
    }
    objective = allObjectives[numb];
    mission_steps::ShowLoad(*this, numb, *objective.toPick, &Quil_MissionSeqence::PickedUp);
}

void Quil_MissionSeqence::PickedUp(int num) {
    if (!IsComplete()) return;
    objective = allObjectives[num];
    // The helper gets the load's onDrop, not the drop point's: Quil_Pickable::Dropped runs the
    // drop point first, so its tag is already cleared when the mission moves on.
    mission_steps::ShowDropTarget(*this, num, *objective.dropPoint, objective.toPick->onDrop,
                                  &Quil_MissionSeqence::Dropped);
}

void Quil_MissionSeqence::Dropped(int num) {
    if (!IsComplete()) return;
    mission_steps::FinishStep(*this, num, static_cast<int>(allObjectives.size()));
}

}  // namespace trackside
