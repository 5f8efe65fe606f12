/*
 * Builds a scene object with its transform already in place and passes activation, attaching and
 * destruction on to its world. SetActive and Destroy are also registered for calls through
 * reflection.
 */
#include "engine/GameObject.h"

#include "engine/Reflect.h"
#include "engine/World.h"

namespace trackside::engine {

namespace {
void DestroySelf(GameObject& o) {
    o.world().Destroy(&o);
}
}  // namespace

TRACKSIDE_TYPE(GameObject, void) {
    t.Method("SetActive", &GameObject::SetActive);
    MethodInfo destroy;
    destroy.name = "Destroy";
    destroy.invoke = [](Object& self, const Value&) {
        DestroySelf(static_cast<GameObject&>(self));
    };
    t.AddMethod(std::move(destroy));
}

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    // The transform goes straight into the list, not through Attach, so it comes first. The raw
    // pointer survives the move because only ownership changes hands.
    t->gameObject_ = this;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    // An unchanged flag never reaches the world.
    if (activeSelf_ == active) return;
    world_->SetObjectActive(*this, active);
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
    for (const auto& c : components_)
        if (c->GetType().IsA(type)) return c.get();
    return nullptr;
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    // Taken before the move empties the pointer, which must not be null.
    Component& ref = *component;
    Attach(std::move(component));
    return ref;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    world_->AttachComponent(*this, std::move(component));
}

}  // namespace trackside::engine
