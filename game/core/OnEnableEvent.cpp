#include "game/core/OnEnableEvent.h"

#include "engine/Reflect.h"

namespace trackside {

TRACKSIDE_TYPE(OnEnableEvent, engine::Behaviour) {
    t.Field("toDo", &OnEnableEvent::toDo);
    t.Field("delayTime", &OnEnableEvent::delayTime);
    t.Method("DoTheEvent", &OnEnableEvent::DoTheEvent);
}

void OnEnableEvent::OnEnable() {
    if (delayTime > 0.0f) Invoke("DoTheEvent", delayTime);
    else toDo.Invoke();
}

void OnEnableEvent::DoTheEvent() { toDo.Invoke(); }

}  // namespace trackside
