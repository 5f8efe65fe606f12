/*
 * Switches its own object off at the first collider tagged Wagon or Player, then either runs the
 * callbacks at once or has the registry stop the train and schedules them.
 */
#include "game/train/TrainOnEnterEvent.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/physics/Collider.h"
#include "game/flow/Kel_SceneManager.h"

namespace trackside {

TRACKSIDE_TYPE(TrainOnEnterEvent, engine::Behaviour) {
    t.Field("toDoOnEnter", &TrainOnEnterEvent::toDoOnEnter)
        .Doc("run when the train arrives (once)");
    t.Field("toStop", &TrainOnEnterEvent::toStop)
        .Doc("stop the train over 1 s first and run the callbacks 1 s later");
    // The delayed call in OnTriggerEnter uses this same name, so change both together.
    t.Method("RunToDoOnEnter", &TrainOnEnterEvent::RunToDoOnEnter);
}

namespace {
// The train is stopped over this long and the callback waits as long (game seconds).
constexpr float kStopTime = 1.0f;
}  // namespace

void TrainOnEnterEvent::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Wagon") && !other.CompareTag("Player")) return;
    // Done before the callbacks, so that the vehicles following behind do not run them again.
    gameObject().SetActive(false);
    if (!toStop) {
        RunToDoOnEnter();
        return;
    }
    Kel_SceneManager::Instance().StopTrainIn(kStopTime);
    Invoke("RunToDoOnEnter", kStopTime);
}

void TrainOnEnterEvent::RunToDoOnEnter() {
    toDoOnEnter.Invoke();
}

}  // namespace trackside
