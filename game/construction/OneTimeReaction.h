#pragma once
// A listener that removes itself from its callback list when it has run: a mission subscribes
// only its current step, so a zone shared by every step runs one step's reaction per scoop.
#include <functional>
#include <memory>

#include "engine/Callbacks.h"

namespace trackside {

inline void AddOneTimeReaction(engine::CallbackList& list, std::function<void()> reaction) {
    auto handle = std::make_shared<int>(0);
    *handle = list.AddListener([&list, handle, reaction = std::move(reaction)] {
        list.RemoveListener(*handle);
        reaction();
    });
}

}  // namespace trackside
