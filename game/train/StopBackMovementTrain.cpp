/*
 * Tells the scene manager to stop the train's backward movement when a coupled train vehicle
 * enters the trigger.
 */
#include "game/train/StopBackMovementTrain.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/physics/Collider.h"
#include "game/flow/Kel_SceneManager.h"
#include "game/train/Wagon.h"

namespace trackside {

TRACKSIDE_TYPE(StopBackMovementTrain, engine::Behaviour) {}

void StopBackMovementTrain::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Wagon") && !other.CompareTag("Player")) return;
    const Wagon* vehicle = other.gameObject().GetComponent<Wagon>();
    // The tag alone is not enough: an uncoupled wagon, or a tagged object without a Wagon
    // component, is ignored.
    if (!vehicle || !vehicle->isAttached) return;
    Kel_SceneManager::Instance().StopTheTrainBack();
}

}  // namespace trackside
