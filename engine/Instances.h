#pragma once
// The one instance of a component type that a world records: kept by the world (a service), so
// a new world starts without the previous world's instance and no test has to clear it.
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace trackside::engine {

template <class T>
struct InstanceSlot {
    explicit InstanceSlot(World&) {}
    Ptr<T> instance;
};

// The world's recorded instance of T; empty once that instance is destroyed.
template <class T>
Ptr<T>& RecordedInstance(World& world) {
    return world.Service<InstanceSlot<T>>().instance;
}

// The recorded instance, else the first active one in the world, else a new object `name`
// carrying a new T. The result is recorded; finding the recorded one allocates nothing.
template <class T>
T& FindOrCreate(World& world, std::string_view name) {
    Ptr<T>& slot = RecordedInstance<T>(world);
    if (T* recorded = slot.Get()) return *recorded;
    T* found = world.FindFirstObjectOfType<T>();
    if (!found) found = &world.CreateObject(std::string(name)).template AddComponent<T>();
    slot = found;
    return *found;
}

template <class T>
T& FindOrCreate(std::string_view name) {
    return FindOrCreate<T>(World::Current(), name);
}

}  // namespace trackside::engine
