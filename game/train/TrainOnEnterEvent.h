#pragma once
// Runs a level callback when the train arrives, once: the trigger switches its own object off on
// the first entry. When `toStop` is set the train is stopped over a second first and the callback
// runs a second later; the scheduled call outlives the deactivation.
#include "engine/Callbacks.h"
#include "engine/Component.h"

namespace trackside {

class TrainOnEnterEvent final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(TrainOnEnterEvent)
  public:
    void OnTriggerEnter(engine::Collider& other) override;
    void RunToDoOnEnter();

    engine::CallbackList toDoOnEnter;
    bool toStop = false;
};

}  // namespace trackside
