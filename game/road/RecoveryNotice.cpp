/*
 * Polls the active vehicle's recovery count and shows the notice when it changes, then counts
 * showingFor_ down and hides it.
 */
#include "game/road/RecoveryNotice.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "vehicle/CarController.h"
#include "vehicle/PlayerVehicle.h"

namespace trackside {

TRACKSIDE_TYPE(RecoveryNotice, engine::Behaviour) {
    t.Field("notice", &RecoveryNotice::notice)
        .Doc("shown when the player's car is put back upright")
        .Required();
    t.Field("showTime", &RecoveryNotice::showTime)
        .Doc("seconds the notice stays, game time")
        .Range(0, 60);
}

void RecoveryNotice::Awake() {
    if (engine::GameObject* shown = notice.Get())
        shown->SetActive(false);
    else
        engine::Log::Warning("RecoveryNotice on " + GetName() +
                             " has no notice; recoveries are not told");
}

void RecoveryNotice::Update() {
    engine::GameObject* shown = notice.Get();
    if (!shown) return;
    vehicle::CarController* car = world().Service<vehicle::PlayerVehicle>().Active();
    if (car != watched_.Get()) {
        watched_ = car;
        // A newly watched vehicle's count is taken as already told: one arriving with 3 recoveries
        // shows nothing until it reaches 4. A notice already showing runs on to its end.
        toldRecoveries_ = car ? car->recoveries() : 0;
    } else if (car && car->recoveries() != toldRecoveries_) {
        toldRecoveries_ = car->recoveries();
        // Sets the full time anew, so a second recovery during the notice extends it; the return
        // below keeps this frame's delta out of the countdown.
        showingFor_ = showTime;
        shown->SetActive(true);
        return;
    }
    if (showingFor_ <= 0.0f) return;
    showingFor_ -= world().time().deltaTime;
    if (showingFor_ <= 0.0f) shown->SetActive(false);
}

}  // namespace trackside
