/*
 * Schedules, at start, the drop of this object's virtual camera to priority 0.
 */
#include "game/presentation/Deprioritize.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "vcam/VirtualCamera.h"

namespace trackside {

TRACKSIDE_TYPE(Deprioritize, engine::Behaviour) {
    t.Field("delayTime", &Deprioritize::delayTime)
        .Doc("game seconds from start until this object's camera drops to priority 0")
        .Range(0, 600);
    t.Method("LowerPriorityInTime", &Deprioritize::LowerPriorityInTime);
    t.Method("Deprio", &Deprioritize::Deprio);
}

void Deprioritize::Start() {
    LowerPriorityInTime(delayTime);
}

void Deprioritize::LowerPriorityInTime(float afterTime) {
    // The string has to match the name under which Deprio is registered above.
    Invoke("Deprio", afterTime);
}

void Deprioritize::Deprio() {
    // The camera is looked up when the delay ends, so one added after Start is found too.
    if (auto* cam = gameObject().GetComponent<vcam::VirtualCamera>())
        cam->SetPriority(0);
    else
        engine::Log::Info("Deprioritize: no virtual camera on " + gameObject().GetName());
}

}  // namespace trackside
