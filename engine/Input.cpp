/*
 * Holds the current state of keys, axes, pad and fingers: setters feed it and getters read it.
 * Press and release flags are raised when a state changes and last until EndFrame, so EndFrame
 * must come after the frame's readers. Setters other than SetAxis first pass their unprocessed
 * arguments to the observer, if there is one.
 */
#include "engine/Input.h"

#include <algorithm>
#include <cmath>

namespace trackside::engine {

namespace {
// The index of the matching name is cast to the enumeration, so names must be listed in value
// order from 0.
template <class E>
std::optional<E> ByName(std::string_view name) {
    const auto names = EnumNames<E>::Names();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}
// Axis and button values index the pad arrays, so each count must be one above the last
// enumerator.
static_assert(static_cast<size_t>(PadAxis::RightTrigger) + 1 == kPadAxisCount);
static_assert(static_cast<size_t>(PadButton::DpadRight) + 1 == kPadButtonCount);
}  // namespace

std::optional<PadAxis> PadAxisByName(std::string_view name) {
    return ByName<PadAxis>(name);
}
std::optional<PadButton> PadButtonByName(std::string_view name) {
    return ByName<PadButton>(name);
}

// Only a change raises a flag, so repeated downs give one press. A press and release within one
// frame leave both flags set, and a quick tap is not lost.
void Input::Press(KeyState& k, bool down) {
    if (down && !k.down) k.pressedThisFrame = true;
    if (!down && k.down) k.releasedThisFrame = true;
    k.down = down;
}

void Input::SetKey(std::string_view name, bool down) {
    if (observer_) observer_->OnKey(name, down);
    auto it = keys_.find(name);
    if (it == keys_.end()) it = keys_.emplace(std::string(name), KeyState{}).first;
    Press(it->second, down);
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

// Hides the press from later readers this frame; GetKey still reports the key as held, and it must
// be released before it can press again.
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
    // An axis set by name wins over the pad axis of that name, even at 0.
    if (it != axes_.end()) return it->second;
    const std::optional<PadAxis> pad = PadAxisByName(name);
    return pad ? GetPadAxis(*pad) : 0.0f;
}

void Input::SetPadAxis(PadAxis axis, float raw) {
    if (observer_) observer_->OnPadAxis(axis, raw);
    const bool trigger = axis == PadAxis::LeftTrigger || axis == PadAxis::RightTrigger;
    const float deadZone = trigger ? kTriggerDeadZone : kStickDeadZone;
    const float push = std::isfinite(raw) ? std::min(std::abs(raw), 1.0f) : 0.0f;
    // Rescales what lies beyond the dead zone so the output starts at 0 without a jump. If the
    // dead zone were 0.2, a push of 0.6 would give 0.4 / 0.8 = 0.5, and 1 would stay 1.
    const float value = push <= deadZone ? 0.0f : (push - deadZone) / (1.0f - deadZone);
    float& out = padAxes_[static_cast<size_t>(axis)];
    if (value == 0.0f || (trigger && raw < 0.0f))
        out = 0.0f;
    else
        out = raw < 0.0f ? -value : value;
}

void Input::SetPadButton(PadButton button, bool down) {
    if (observer_) observer_->OnPadButton(button, down);
    Press(padButtons_[static_cast<size_t>(button)], down);
}

// Goes through the setters so that the observer hears of it and held buttons raise their release
// flag.
void Input::ReleasePad() {
    for (size_t a = 0; a < kPadAxisCount; ++a)
        if (padAxes_[a] != 0.0f) SetPadAxis(static_cast<PadAxis>(a), 0.0f);
    for (size_t b = 0; b < kPadButtonCount; ++b)
        if (padButtons_[b].down) SetPadButton(static_cast<PadButton>(b), false);
}

void Input::SetFinger(int id, TouchPhase phase, glm::vec2 position) {
    if (observer_) observer_->OnFinger(id, phase, position);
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
    for (KeyState& k : padButtons_) k.pressedThisFrame = k.releasedThisFrame = false;
    // Ended fingers stay readable until here. They must go before the next line, which would turn
    // them into Stationary ones that never leave.
    std::erase_if(fingers_, [](const Finger& f) { return f.phase == TouchPhase::Ended; });
    for (Finger& f : fingers_) f.phase = TouchPhase::Stationary;
}

}  // namespace trackside::engine
