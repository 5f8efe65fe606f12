#pragma once
// A digging machine's mission: scoops taken in the dig zone and dumped in the dump zone, in
// turn, until the dump zone has counted all of its steps. Only the current step is subscribed
// to the zones, so each scoop advances the mission once and scoops after the end change only
// the zones' own models.
#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "game/construction/MissionRun.h"

namespace trackside {

class Quil_Controller;
class ShiftToCar;
class SegmentedPickup;

class Quil_SegmentedMissionSequence final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(Quil_SegmentedMissionSequence)
  public:
    void InitiateSeqDelayed(float timeDelay);
    // Hands the machine to both zones, starts at the first scoop, then hands driving to the
    // machine when it drives.
    void InitiateSeq();
    void GoToStep(int numb);

    engine::Ptr<Quil_Controller> quil_Controller;
    // The machine's driving hand-over; empty for a machine that does not drive.
    engine::Ptr<ShiftToCar> csCar;
    engine::Ptr<SegmentedPickup> excavatorObjPick;
    engine::Ptr<SegmentedPickup> excavatorObjDrop;
    engine::CallbackList toDoOnCompleteSequence;
    // Which start the waiting step reaction belongs to (not a scene field).
    MissionRun run;

  private:
    void PickedUp(int num);
    void Dropped(int num);
    bool IsComplete();

    engine::Ptr<SegmentedPickup> objective;
    engine::LogOnce incomplete_;
};

}  // namespace trackside
