#include "game/core/OnEnableEvent.h"

#include "engine/Reflect.h"

namespace trackside {

TRACKSIDE_TYPE(OnEnableEvent, engine::Behaviour) {
    t.Field("toDo", &OnEnableEvent::toDo).Doc("run each time the object is enabled");
    t.Field("delayTime", &OnEnableEvent::delayTime)
        .Doc("game seconds from enabling to toDo (0: at once)")
        .Range(0, 600);
    t.Method("DoTheEvent", &OnEnableEvent::DoTheEvent);
}

// With delayTime 2.5 the list runs 2.5 game seconds later through the named call; at 0 it has
// finished before OnEnable returns.
void OnEnableEvent::OnEnable() {
    if (delayTime > 0.0f)
        Invoke("DoTheEvent", delayTime);
    else
        toDo.Invoke();
}

void OnEnableEvent::DoTheEvent() {
    toDo.Invoke();
}

}  // namespace trackside
