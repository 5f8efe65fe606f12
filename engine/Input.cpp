#include "engine/Input.h"

#include <algorithm>

namespace trackside::engine {

void Input::SetKey(std::string_view name, bool down) {
    auto it = keys_.find(name);
    if (it == keys_.end()) it = keys_.emplace(std::string(name), KeyState{}).first;
    KeyState& k = it->second;
    if (down && !k.down) k.pressedThisFrame = true;
    if (!down && k.down) k.releasedThisFrame = true;
    k.down = down;
}

bool Input::GetKey(std::string_view name) const {
    auto it = keys_.find(name);
    return it != keys_.end() && it->second.down;
}

bool Input::GetKeyDown(std::string_view name) const {
    auto it = keys_.find(name);
    return it != keys_.end() && it->second.pressedThisFrame;
}

bool Input::GetKeyUp(std::string_view name) const {
    auto it = keys_.find(name);
    return it != keys_.end() && it->second.releasedThisFrame;
}

void Input::SetFinger(int id, TouchPhase phase, glm::vec2 position) {
    for (Finger& f : fingers_) {
        if (f.id == id) {
            f.phase = phase;
            f.position = position;
            return;
        }
    }
    fingers_.push_back(Finger{id, phase, position});
}

void Input::EndFrame() {
    for (auto& [name, k] : keys_) k.pressedThisFrame = k.releasedThisFrame = false;
    std::erase_if(fingers_, [](const Finger& f) { return f.phase == TouchPhase::Ended; });
    for (Finger& f : fingers_) f.phase = TouchPhase::Stationary;
}

}  // namespace trackside::engine
