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

void Input::ConsumeKeyDown(std::string_view name) {
    auto it = keys_.find(name);
    if (it != keys_.end()) it->second.pressedThisFrame = false;
}

void Input::SetAxis(std::string_view name, float value) {
    auto it = axes_.find(name);
    if (it == axes_.end()) it = axes_.emplace(std::string(name), 0.0f).first;
    it->second = std::clamp(value, -1.0f, 1.0f);
}

float Input::GetAxis(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second;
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
