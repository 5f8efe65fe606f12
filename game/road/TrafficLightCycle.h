#pragma once
// The timed cycle a traffic light and a crossing share: from a random start phase, green,
// yellow and red in that order for ever, each shown and then held for its time (game seconds).
// A new start phase is drawn every time the light is enabled; disabling it stops the cycle and
// leaves the lamps as they are.
#include "engine/Component.h"
#include "engine/Routine.h"

namespace trackside {

class TrafficLightCycle : public engine::Behaviour {
    TRACKSIDE_REFLECTED(TrafficLightCycle)
  public:
    enum class Phase { Green = 0, Yellow = 1, Red = 2 };

    void OnEnable() override;

    virtual void GreenLight() = 0;
    virtual void OrangeLight() = 0;
    virtual void RedLight() = 0;

    Phase StartPhase() const { return static_cast<Phase>(randNum); }
    // Seconds of one full round.
    int CycleTime() const { return greenLightTime + yellowLightTime + redLightTime; }

  protected:
    // False: something else switches the lamps and no cycle runs.
    virtual bool RunsOwnCycle() const { return true; }
    // Once, before the first phase.
    virtual void BeforeFirstPhase() {}

    int redLightTime = 20;
    int yellowLightTime = 4;
    int greenLightTime = 20;
    int randNum = 0;

  private:
    engine::Routine waitingTime();
    void Show(Phase phase);
    int Seconds(Phase phase) const;
};

}  // namespace trackside
