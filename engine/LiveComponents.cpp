/*
 * Steps through the world's own object list without copying it, so the world must outlive the
 * view. begin and operator++ only set the position; Settle then finds the next component that
 * qualifies.
 */
#include "engine/LiveComponents.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace trackside::engine {

LiveComponents::LiveComponents(const World& world) : objects_(&world.objects_) {}

LiveComponents::iterator LiveComponents::begin() const {
    iterator it(objects_, 0);
    it.Settle();
    return it;
}

LiveComponents::iterator::iterator(const Objects* objects, size_t object)
    : objects_(objects), object_(object) {}

LiveComponents::iterator& LiveComponents::iterator::operator++() {
    ++componentIndex_;
    Settle();
    return *this;
}

void LiveComponents::iterator::Settle() {
    // The component index resets only on moving to another object, so a resumed search continues
    // within the current one.
    for (; object_ < objects_->size(); ++object_, componentIndex_ = 0) {
        const GameObject* object = (*objects_)[object_].get();
        if (!object || !object->activeInHierarchy()) continue;
        const auto& components = object->Components();
        for (; componentIndex_ < components.size(); ++componentIndex_) {
            Component* c = components[componentIndex_].get();
            if (c->enabled()) {
                component_ = c;
                return;
            }
        }
    }
    // Equality compares component_ alone, so null makes a finished iterator equal end().
    component_ = nullptr;
}

}  // namespace trackside::engine
