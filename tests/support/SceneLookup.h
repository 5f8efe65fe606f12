#pragma once
// A test scene's objects and components by id. A missing one throws, so the test fails naming
// the id instead of crashing on a null pointer.
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace trackside::test {

inline engine::GameObject& ObjectById(const engine::World& world, std::string_view id) {
    engine::GameObject* object = world.FindById(id);
    if (!object) throw std::runtime_error("no object #" + std::string(id));
    return *object;
}

template <class T>
T& ComponentById(const engine::World& world, std::string_view id) {
    T* component = ObjectById(world, id).GetComponent<T>();
    if (!component) throw std::runtime_error("no such component on #" + std::string(id));
    return *component;
}

}  // namespace trackside::test
