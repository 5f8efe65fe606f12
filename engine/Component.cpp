/*
 * Forwards a component's calls to its game object or to the world, which keeps the scheduled calls
 * and routines. The forwarding calls need the component to be attached to an object first, since
 * they reach everything through gameObject_.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace trackside::engine {

TRACKSIDE_TYPE(Component, void) {
    // Makes SetEnabled available by name, for instance to callback entries in scene data.
    t.Method("SetEnabled", &Component::SetEnabled);
}
TRACKSIDE_TYPE(Behaviour, Component) {}

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}
World& Component::world() const {
    return gameObject_->world();
}
const std::string& Component::GetName() const {
    return gameObject_->GetName();
}
bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

void Component::SetEnabled(bool value) {
    // Setting the current value again does nothing, so the world hears only of real changes.
    if (!IsEnableable() || enabled_ == value) return;
    // Before attachment there is no world to tell, so only the flag is stored.
    if (!gameObject_) {
        enabled_ = value;
        return;
    }
    world().SetComponentEnabled(*this, value);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::Invoke(std::string_view method, float delay) {
    // The negative rate stands where InvokeRepeating passes its interval, and marks a single call.
    world().ScheduleCall(*this, method, delay, -1.0f);
}

void Component::InvokeRepeating(std::string_view method, float delay, float repeatRate) {
    world().ScheduleCall(*this, method, delay, repeatRate);
}

void Component::CancelInvoke() {
    world().CancelCalls(*this);
}
bool Component::IsInvoking() const {
    return world().HasCalls(*this, {});
}
bool Component::IsInvoking(std::string_view method) const {
    return world().HasCalls(*this, method);
}

void Component::StartCoroutine(Routine routine) {
    world().StartRoutine(*this, std::move(routine));
}
void Component::StopAllCoroutines() {
    world().StopRoutines(*this);
}

}  // namespace trackside::engine
