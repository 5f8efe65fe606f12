/*
 * Turns a touch by a tagged train vehicle into a failed level: the trigger schedules FailTheLevel
 * by name, and that call passes the reason to the session. Other colliders are ignored.
 */
#include "game/train/OpponentTrain.h"

#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/physics/Collider.h"
#include "game/flow/GameControllerScript.h"

namespace trackside {

TRACKSIDE_TYPE(OpponentTrain, engine::Behaviour) {
    t.Field("controllerScript", &OpponentTrain::controllerScript)
        .Doc("the session whose level fails a second after a touch")
        .Required();
    t.Field("crashReason", &OpponentTrain::crashReason)
        .Doc("what the game-over dialog says happened");
    t.Method("FailTheLevel", &OpponentTrain::FailTheLevel);
}

namespace {
// Game seconds between the crash and the failed level.
constexpr float kFailDelay = 1.0f;
}  // namespace

void OpponentTrain::Start() {
    if (!controllerScript)
        engine::Log::Warning("OpponentTrain on " + GetName() +
                             " has no controllerScript; a crash does not fail the level");
}

void OpponentTrain::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player") && !other.CompareTag("Wagon")) return;
    engine::Log::Info("trainCrashed");
    Invoke("FailTheLevel", kFailDelay);
}

void OpponentTrain::FailTheLevel() {
    // The session is looked up when the delay has run out, so one that has gone by then is
    // skipped. crashReason is also read now, so a change made during the wait still counts.
    if (GameControllerScript* session = controllerScript.Get())
        session->LevelFailedBecause(crashReason);
}

}  // namespace trackside
