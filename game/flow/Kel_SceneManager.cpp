/*
 * Binds the chosen train variant to the engine found in the scene and passes shared train commands
 * on to that engine. SetupPlayer looks the scene parts up, puts the variant's wagon behind the
 * engine, then adds cameras and exhausts, both of which read the pointers stored just before. The
 * stop and reset commands fetch the engine through EngineOrLog and the lever canvas through
 * CanvasOrLog, so a missing part leads to a log entry and not to a null access. The commands do
 * not search the scene themselves; they use what FindRequiredComponents last stored.
 */
#include "game/flow/Kel_SceneManager.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Instances.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "game/passengers/TrainPassengerCanvas.h"
#include "game/passengers/TrainPassengerController.h"
#include "game/train/TrainCameraSystem.h"
#include "game/train/TrainEngineControllable.h"
#include "game/train/TrainPlayerVariant.h"
#include "game/train/TrainUIController.h"
#include "game/train/Wagon.h"

namespace trackside {

TRACKSIDE_TYPE(Kel_SceneManager, engine::Behaviour) {
    t.Method("SetupPlayer", &Kel_SceneManager::SetupPlayer);
    t.Method("FindRequiredComponents", &Kel_SceneManager::FindRequiredComponents);
    t.Method("SetupTrainCameras", &Kel_SceneManager::SetupTrainCameras);
    t.Method("SetupTrainExhausts", &Kel_SceneManager::SetupTrainExhausts);
    t.Method("StopTrainIn", &Kel_SceneManager::StopTrainIn);
    t.Method("StopTheTrainBack", &Kel_SceneManager::StopTheTrainBack);
    t.Method("AllowMovementAllSides", &Kel_SceneManager::AllowMovementAllSides);
    t.Method("ResetTrainPos", &Kel_SceneManager::ResetTrainPos);
    t.Method("ResetTrainPosToPercentage", &Kel_SceneManager::ResetTrainPosToPercentage);
    t.Method("AddPassengerWagon", &Kel_SceneManager::AddPassengerWagon);
}

namespace {
// The speed eases to 0 this fast when the train is put back on the track.
constexpr float kResetStopTime = 0.15f;
}  // namespace

Kel_SceneManager& Kel_SceneManager::Instance() {
    return engine::FindOrCreate<Kel_SceneManager>("_KelSceneManager");
}

// Null both when no world is current and when the world has no recorded registry, so callers check
// the result before use.
Kel_SceneManager* Kel_SceneManager::instance() {
    engine::World* world = engine::World::TryCurrent();
    return world ? engine::RecordedInstance<Kel_SceneManager>(*world).Get() : nullptr;
}

// The train commands share missingTrain_, so the message names just the command that met the gap
// first.
TrainEngineControllable* Kel_SceneManager::EngineOrLog(const char* command) {
    if (TrainEngineControllable* engine = activePlayerVehicle.Get()) return engine;
    missingTrain_.Info([command] {
        return std::string("Kel_SceneManager: no train set up in this scene; ") + command +
               " and the other train commands do nothing";
    });
    return nullptr;
}

TrainUIController* Kel_SceneManager::CanvasOrLog() {
    if (TrainUIController* canvas = activePlayerCanvas.Get()) return canvas;
    missingCanvas_.Info(
        "Kel_SceneManager: no train control canvas in this scene; the controls are not reset");
    return nullptr;
}

void Kel_SceneManager::SetupPlayer(TrainPlayerVariant* trainPlayerVariant) {
    if (!trainPlayerVariant) {
        engine::Log::Warning("Kel_SceneManager: SetupPlayer without a train variant");
        return;
    }
    // Comes first because the engine and the camera rig used below are pointers that this call
    // fills.
    FindRequiredComponents();
    if (TrainEngineControllable* engine = EngineOrLog("SetupPlayer")) {
        if (Wagon* own = engine->GetWagon()) {
            // The link is set before SetupNow so that the call works with the new wagon, not with
            // the previous value of back.
            own->back = trainPlayerVariant->firstTrain;
            own->SetupNow();
        }
    }
    activePlayerVehicleFirstWagon = trainPlayerVariant->firstTrain;
    // Must be stored before the next two calls: they take the variant from this field, not from an
    // argument.
    playerVariant = trainPlayerVariant;
    SetupTrainCameras();
    SetupTrainExhausts();
    // Uses the plain pointer because EngineOrLog above has already reported a missing engine.
    if (TrainEngineControllable* engine = activePlayerVehicle.Get())
        engine->trainProps = trainPlayerVariant->trainProperties;
}

// Each lookup overwrites its pointer, with null too when nothing is found, so a repeated call
// drops stale references. passengerController is left alone, since it comes from AddPassengerWagon
// and not from a search.
void Kel_SceneManager::FindRequiredComponents() {
    engine::World& w = world();
    activePlayerVehicle = w.FindFirstObjectOfType<TrainEngineControllable>();
    activePlayerCamera = w.FindFirstObjectOfType<TrainCameraSystem>();
    activePlayerCanvas = w.FindFirstObjectOfType<TrainUIController>();
    activeMainCamera = engine::Camera::main();
    passengerCanvas = w.FindFirstObjectOfType<TrainPassengerCanvas>();
}

// A later call replaces the earlier wagon, and null clears it, after which HasPassengerController
// returns false. The wagon is stored even when there is no canvas to show it.
void Kel_SceneManager::AddPassengerWagon(TrainPassengerController* pasCont) {
    passengerController = pasCont;
    if (TrainPassengerCanvas* canvas = passengerCanvas.Get()) canvas->train = pasCont;
}

void Kel_SceneManager::SetupTrainCameras() {
    TrainCameraSystem* rig = activePlayerCamera.Get();
    TrainPlayerVariant* variant = playerVariant.Get();
    if (!rig) {
        missingCameraRig_.Info(
            "Kel_SceneManager: no train camera rig in this scene; cameras not added");
        return;
    }
    if (!variant) return;
    rig->AddCameraToList(variant->CameraPosition_1.Get());
    rig->AddCameraToList(variant->CameraPosition_2.Get());
    rig->ChangeFollowCamProps(variant->followHeight, variant->followDist);
}

void Kel_SceneManager::SetupTrainExhausts() {
    TrainEngineControllable* engine = EngineOrLog("SetupTrainExhausts");
    TrainPlayerVariant* variant = playerVariant.Get();
    // A variant without exhaust points is a normal case and stays silent. The template is checked
    // only after this, so a train that needs no exhausts causes no message about a missing one.
    if (!engine || !variant || variant->exhaustPoint.empty()) return;
    const engine::Template* exhaust = engine->exhaustTemplate.Get();
    if (!exhaust) {
        missingExhaustTemplate_.Info(
            "Kel_SceneManager: the engine has no exhaustTemplate; no exhausts placed");
        return;
    }
    for (const engine::Ptr<engine::Transform>& point : variant->exhaustPoint) {
        engine::Transform* mount = point.Get();
        // An empty slot is skipped and the remaining points still get their exhaust.
        if (!mount) continue;
        // The world pose is set from the mount after creation, so an offset stored in the template
        // does not displace the exhaust.
        if (engine::GameObject* copy = world().Instantiate(*exhaust, mount))
            copy->transform().SetPositionAndRotation(mount->position(), mount->rotation());
    }
}

void Kel_SceneManager::StopTrainIn(float v) {
    TrainEngineControllable* engine = EngineOrLog("StopTrainIn");
    if (!engine) return;
    engine->BringToStop(v);
    // The lever has to follow the engine, or it would still show power on a stopped train. Without
    // a canvas the train stops all the same.
    if (TrainUIController* canvas = CanvasOrLog()) canvas->BringSliderToZero();
}

// The block on reversing is lifted by AllowAllMovements, which AllowMovementAllSides and both
// reset commands call.
void Kel_SceneManager::StopTheTrainBack() {
    TrainEngineControllable* engine = EngineOrLog("StopTheTrainBack");
    if (!engine) return;
    engine->StopTrainBack();
    if (TrainUIController* canvas = CanvasOrLog()) {
        canvas->BringSliderToZero();
        canvas->ChangeDirectionToggle(true);
    }
}

void Kel_SceneManager::AllowMovementAllSides() {
    if (TrainEngineControllable* engine = EngineOrLog("AllowMovementAllSides"))
        engine->AllowAllMovements();
}

void Kel_SceneManager::ResetTrainPos() {
    TrainEngineControllable* engine = EngineOrLog("ResetTrainPos");
    if (!engine) return;
    // Stopping comes before the move so that the old speed is not carried to the new place.
    // Nothing here waits for the 0.15 seconds to pass; the move and the release follow in the same
    // call.
    StopTrainIn(kResetStopTime);
    engine->ResetTrainBehindNode();
    engine->AllowAllMovements();
}

// Same order as ResetTrainPos, but to a place the caller chooses. per reaches the engine
// unchanged, with no clamping here, so the caller keeps it within the range SetPercentage accepts.
void Kel_SceneManager::ResetTrainPosToPercentage(float per) {
    TrainEngineControllable* engine = EngineOrLog("ResetTrainPosToPercentage");
    if (!engine) return;
    StopTrainIn(kResetStopTime);
    engine->SetPercentage(per);
    engine->AllowAllMovements();
}

}  // namespace trackside
