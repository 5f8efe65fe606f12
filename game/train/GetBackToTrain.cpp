/*
 * Undoes a side job's setup in one call, CompleteOperation, which is registered by name and is not
 * called from within this class. It first swaps the scene objects, then switches the session, and
 * last lets the train move.
 */
#include "game/train/GetBackToTrain.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "game/flow/GameControllerScript.h"
#include "game/flow/Kel_SceneManager.h"

namespace trackside {

TRACKSIDE_TYPE(GetBackToTrain, engine::Behaviour) {
    t.Field("toOpen", &GetBackToTrain::toOpen).Doc("objects activated when the side job ends");
    t.Field("toClose", &GetBackToTrain::toClose).Doc("objects deactivated when the side job ends");
    t.Field("gameControllerScript", &GetBackToTrain::gameControllerScript)
        .Doc("the session switched back to the train's controls and cameras")
        .Required();
    t.Method("CompleteOperation", &GetBackToTrain::CompleteOperation);
}

void GetBackToTrain::Start() {
    if (!gameControllerScript)
        engine::Log::Warning(
            "GetBackToTrain on " + GetName() +
            " has no gameControllerScript; the controls and cameras stay with the side job");
}

void GetBackToTrain::CompleteOperation() {
    for (const engine::Ptr<engine::GameObject>& object : toOpen)
        if (engine::GameObject* o = object.Get()) o->SetActive(true);
    // Closing runs after opening, so an object in both lists ends up inactive. Empty entries are
    // skipped in both loops.
    for (const engine::Ptr<engine::GameObject>& object : toClose)
        if (engine::GameObject* o = object.Get()) o->SetActive(false);
    // A missing session skips only the switch; the train is released all the same.
    if (GameControllerScript* session = gameControllerScript.Get()) session->SwitchToTrain();
    Kel_SceneManager::Instance().AllowMovementAllSides();
}

}  // namespace trackside
