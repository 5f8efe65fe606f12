/*
 * Polls the cutscene player on the same object each frame and, on the first frame it is seen
 * playing, sets one timer that later runs the callback list.
 */
#include "game/presentation/CutsceneCompleteDo.h"

#include "cutscene/CutscenePlayer.h"
#include "engine/GameObject.h"
#include "engine/Reflect.h"

namespace trackside {

TRACKSIDE_TYPE(CutsceneCompleteDo, engine::Behaviour) {
    t.Field("toDoOnComplete", &CutsceneCompleteDo::toDoOnComplete)
        .Doc("run once, the cutscene's duration after its player started");
    t.Method("ToDoOnComplete", &CutsceneCompleteDo::ToDoOnComplete);
}

void CutsceneCompleteDo::Start() {
    director = gameObject().GetComponent<cutscene::CutscenePlayer>();
    if (!director)
        engine::Log::Warning("CutsceneCompleteDo on " + GetName() +
                             " has no CutscenePlayer beside it; its callbacks never run");
}

void CutsceneCompleteDo::Update() {
    const cutscene::CutscenePlayer* player = director.Get();
    if (onceOnly || !player || !player->IsPlaying()) return;
    // Set before the timer so that the following frames, which still find the player playing, add
    // no second one.
    onceOnly = true;
    Invoke("ToDoOnComplete", static_cast<float>(player->duration()));
}

void CutsceneCompleteDo::ToDoOnComplete() {
    toDoOnComplete.Invoke();
}

}  // namespace trackside
