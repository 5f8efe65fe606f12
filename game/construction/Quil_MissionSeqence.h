#pragma once
// A machine's mission of single loads: pick up the first load, bring it to its drop point, then
// the next, until all are delivered. Loads of later steps stay hidden until their step, and each
// drop point until its load is picked up. The machine's controller moves the guide line and
// handles the tool; this only decides the order.
#include <vector>

#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "game/construction/MissionRun.h"
#include "game/construction/SingleObjective.h"

namespace trackside {

class Quil_Controller;
class ShiftToCar;

class Quil_MissionSeqence final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(Quil_MissionSeqence)
  public:
    // InitiateSeq after timeDelay seconds of game time.
    void InitiateSeqDelayed(float timeDelay);
    // Hides every load and drop point, starts at the first objective, then hands driving to
    // the machine when it drives.
    void InitiateSeq();
    void GoToStep(int numb);

    engine::Ptr<Quil_Controller> quil_Controller;
    // The machine's driving hand-over; empty for a machine that does not drive.
    engine::Ptr<ShiftToCar> csCar;
    std::vector<SingleObjective> allObjectives;
    engine::CallbackList toDoOnCompleteSequence;
    // Which start the waiting step reaction belongs to (not a scene field).
    MissionRun run;

  private:
    void CloseAll();
    void PickedUp(int num);
    void Dropped(int num);
    // A controller and at least one objective, each with its load and drop point (said once).
    bool IsComplete();

    SingleObjective objective;
    engine::LogOnce incomplete_;
};

}  // namespace trackside
