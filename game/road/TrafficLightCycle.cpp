/*
 * Runs the endless phase loop for classes that supply the three lamp methods. OnEnable draws the
 * start phase and starts the coroutine if RunsOwnCycle allows it; the coroutine calls
 * BeforeFirstPhase once, then alternates Show and a wait of Seconds.
 */
#include "game/road/TrafficLightCycle.h"

#include <random>

#include "engine/Reflect.h"
#include "engine/World.h"

namespace trackside {

TRACKSIDE_TYPE(TrafficLightCycle, engine::Behaviour) {}

void TrafficLightCycle::OnEnable() {
    randNum = std::uniform_int_distribution<int>(0, 2)(world().Random());
    if (RunsOwnCycle()) StartCoroutine(waitingTime());
}

void TrafficLightCycle::Show(Phase phase) {
    switch (phase) {
        case Phase::Green:
            GreenLight();
            return;
        case Phase::Yellow:
            OrangeLight();
            return;
        case Phase::Red:
            RedLight();
            return;
    }
}

int TrafficLightCycle::Seconds(Phase phase) const {
    switch (phase) {
        case Phase::Green:
            return greenLightTime;
        case Phase::Yellow:
            return yellowLightTime;
        case Phase::Red:
            return redLightTime;
    }
    return 0;
}

engine::Routine TrafficLightCycle::waitingTime() {
    BeforeFirstPhase();
    for (;;) {
        for (int i = 0; i < 3; ++i) {
            // The sum wraps through the enum's values 0 to 2, so their order is the order of the
            // phases: a randNum of 2 gives red, green, yellow.
            const Phase phase = static_cast<Phase>((randNum + i) % 3);
            Show(phase);
            co_await engine::WaitForSeconds{static_cast<float>(Seconds(phase))};
        }
    }
}

}  // namespace trackside
