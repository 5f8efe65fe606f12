/*
 * Takes an arriving player from the trigger to a cleared level. OnTriggerEnter filters the
 * arrival, CompleteLevel stops the train and starts the celebration, and a delayed call to
 * LevelClear hands over to the session. The reached flag, set only in CompleteLevel, keeps later
 * trigger entries from starting this again.
 */
#include "game/flow/ParkingFinalDestination.h"

#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/physics/Collider.h"
#include "game/flow/GameControllerScript.h"
#include "game/flow/Kel_SceneManager.h"
#include "game/flow/Level.h"
#include "game/flow/LevelManager.h"
#include "game/presentation/ModificationCameraPreview.h"

namespace trackside {

TRACKSIDE_TYPE(ParkingFinalDestination, engine::Behaviour) {
    t.Field("reached", &ParkingFinalDestination::reached)
        .Doc("the goal has been reached; it reacts only once");
    t.Field("levelManager", &ParkingFinalDestination::levelManager)
        .Doc("not read; kept so that scenes can carry it");
    t.Field("completeEffect", &ParkingFinalDestination::completeEffect)
        .Doc("celebration effect shown on arrival");
    t.Field("cameraPreview", &ParkingFinalDestination::cameraPreview)
        .Doc("arrival camera that frames the arriving vehicle");
    t.Field("gameController", &ParkingFinalDestination::gameController)
        .Doc("session controller that clears the level 4 s after the arrival")
        .Required();
    t.Field("onRefused", &ParkingFinalDestination::onRefused)
        .Doc("run when a train arrives without the wagons the open level needs");
    t.Method("CompleteLevel", &ParkingFinalDestination::CompleteLevel);
    // Invoke finds the method by this string, so a rename must change both places.
    t.Method("LevelClear", &ParkingFinalDestination::LevelClear);
}

void ParkingFinalDestination::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player") || reached) return;
    const GameControllerScript* session = gameController.Get();
    const Level* level = session ? session->level.Get() : nullptr;
    // A refusal leaves reached unset, so the train can come back with its wagons. Without a
    // session or an open level there is no wagon check and the arrival counts.
    if (level && level->WagonsMissing()) {
        engine::Log::Info("The goal waits for the level's wagons");
        onRefused.Invoke();
        return;
    }
    CompleteLevel(&other);
}

void ParkingFinalDestination::CompleteLevel(engine::Collider* other) {
    Kel_SceneManager::Instance().StopTrainIn(kStopTime);
    reached = true;
    if (engine::GameObject* effect = completeEffect.Get()) effect->SetActive(true);
    // The collider may be null when CompleteLevel is called directly; the camera is then skipped,
    // and the rest still runs.
    if (ModificationCameraPreview* preview = cameraPreview.Get(); preview && other)
        preview->InitiateCamera(&other->transform());
    Invoke("LevelClear", kClearDelay);
}

void ParkingFinalDestination::LevelClear() {
    if (GameControllerScript* session = gameController.Get())
        session->LevelClear();
    else
        engine::Log::Warning("ParkingFinalDestination on " + GetName() +
                             " has no gameController; the level is not cleared");
}

}  // namespace trackside
