#pragma once
// The step skeleton the mission sequences share. A step shows its load and points the machine
// at it (Inititate for the first step, ChangeObjective after); the pickup shows the drop target
// and points the machine there; the drop starts the next step, and after the last one completes
// the machine's task and runs the sequence's end callbacks. Only the current step is subscribed,
// once, and a reaction of a destroyed sequence, or of an earlier start of it, does nothing.
#include "engine/Callbacks.h"
#include "engine/GameObject.h"
#include "game/construction/MissionRun.h"
#include "game/construction/OneTimeReaction.h"
#include "game/construction/Quil_Controller.h"
#include "game/road/ShiftToCar.h"

namespace trackside::mission_steps {

template <class Sequence>
void OnceThen(Sequence& sequence, engine::CallbackList& event, void (Sequence::*next)(int),
              int step) {
    const engine::Ptr<Sequence> self(&sequence);
    AddOneTimeReaction(event, [self, next, step, run = sequence.run.number] {
        if (Sequence* s = self.Get(); s && s->run.number == run) (s->*next)(step);
    });
}

// The first step, then driving handed to the machine when it drives.
template <class Sequence>
void Start(Sequence& sequence) {
    ++sequence.run.number;
    sequence.GoToStep(0);
    if (ShiftToCar* car = sequence.csCar.Get()) car->Initiate();
}

template <class Sequence, class Load>
void ShowLoad(Sequence& sequence, int step, Load& load, void (Sequence::*pickedUp)(int)) {
    load.gameObject().SetActive(true);
    if (step == 0)
        sequence.quil_Controller->Inititate(&load.transform());
    else
        sequence.quil_Controller->ChangeObjective(&load.transform());
    OnceThen(sequence, load.onPickup, pickedUp, step);
}

template <class Sequence, class Target>
void ShowDropTarget(Sequence& sequence, int step, Target& target, engine::CallbackList& dropped,
                    void (Sequence::*onDropped)(int)) {
    sequence.quil_Controller->ChangeObjective(&target.transform());
    target.gameObject().SetActive(true);
    OnceThen(sequence, dropped, onDropped, step);
}

template <class Sequence>
void FinishStep(Sequence& sequence, int step, int stepCount) {
    if (step < stepCount - 1) {
        sequence.GoToStep(step + 1);
        return;
    }
    sequence.quil_Controller->CompleteTask();
    sequence.toDoOnCompleteSequence.Invoke();
}

}  // namespace trackside::mission_steps
