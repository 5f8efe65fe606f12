/*
 * Asks the scene registry to move the train to a set share of its spline when a collider tagged
 * Wagon or Player enters; other colliders are ignored.
 */
#include "game/train/TrainObstacleGoToPercent.h"

#include "engine/Reflect.h"
#include "engine/physics/Collider.h"
#include "game/flow/Kel_SceneManager.h"

namespace trackside {

TRACKSIDE_TYPE(TrainObstacleGoToPercent, engine::Behaviour) {
    t.Field("percentage", &TrainObstacleGoToPercent::percentage)
        .Doc("where on its current spline the train is put back, 0..1")
        .Range(0, 1);
}

void TrainObstacleGoToPercent::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Wagon") && !other.CompareTag("Player")) return;
    Kel_SceneManager::Instance().ResetTrainPosToPercentage(percentage);
}

}  // namespace trackside
