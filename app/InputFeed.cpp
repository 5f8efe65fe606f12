/*
 * Translates SDL events into calls on the engine's input, keeping just enough state to pair each
 * press with its release. BeginFrame must run first in a frame: it clears what the fingers did and
 * replays presses that had to wait, then Handle takes the new events one by one. Mouse and touches
 * share the finger slots and go through SetFinger, keys go through Key, and controllers feed both
 * the pad and named keys. The slots say who holds a finger number now, while seen_ says what that
 * number did this frame, and a number is free only when both agree.
 */
#include "app/InputFeed.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Input.h"
#include "engine/Log.h"

namespace trackside::app {

namespace {

// Two thresholds keep a stick resting near the edge from flickering. A push of 0.55 presses the
// key, 0.45 leaves it down, and 0.30 releases it; on the way back up, 0.45 does not press it
// again.
constexpr float kAxisPress = 0.5f;
constexpr float kAxisRelease = 0.35f;

constexpr int kBegan = 0, kMoved = 1, kEnded = 2;

bool IsTrigger(int axis) {
    return axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
}

// The engine's pad enumerations follow SDL's order; its extra buttons (paddles, touchpad) have
// no engine button.
static_assert(static_cast<int>(engine::PadAxis::RightTrigger) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
// Axis and Handle cast SDL's numbers straight to the engine's enumerations, so a shift at one of
// these points must stop the build.
static_assert(static_cast<int>(engine::PadButton::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(static_cast<int>(engine::PadButton::LeftShoulder) ==
              SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
static_assert(static_cast<int>(engine::PadButton::Start) == SDL_CONTROLLER_BUTTON_START);

bool IsStickY(int axis) {
    return axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY;
}

}  // namespace

// Names are built once here, so events need just an index. Where SDL has no name, the number
// stands in for it.
InputFeed::InputFeed() {
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
        const char* name =
            SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(b));
        buttonNames_[static_cast<size_t>(b)] =
            std::string("Gamepad ") + (name ? name : std::to_string(b).c_str());
    }
    for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a) {
        const char* raw =
            SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(a));
        const std::string name = std::string("Gamepad ") + (raw ? raw : std::to_string(a).c_str());
        // Each axis owns two slots: axis * 2 for the positive side and axis * 2 + 1 for the
        // negative. SDL's lefty is axis 1, so slot 2 is "Gamepad lefty+" and slot 3 "Gamepad
        // lefty-". A trigger has no sign in its name, and Axis skips its second slot.
        axisNames_[static_cast<size_t>(a) * 2] = IsTrigger(a) ? name : name + "+";
        axisNames_[static_cast<size_t>(a) * 2 + 1] = name + "-";
    }
}

InputFeed::~InputFeed() {
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
}

void InputFeed::BeginFrame(engine::Input& input) {
    // Must precede the replay: a finger still marked Ended would send its waiting press straight
    // back to the queue.
    seen_.fill(Seen::None);
    // The queue is copied and emptied before the replay because Handle may call Defer, which
    // writes from index 0 and would overwrite events not yet replayed.
    const size_t count = deferredCount_;
    std::copy_n(deferred_.begin(), count, replaying_.begin());
    deferredCount_ = 0;
    // Replayed events may be held back again; the window's size has not changed meanwhile.
    for (size_t i = 0; i < count; ++i) Handle(replaying_[i], input, lastWindow_, lastPicture_);
}

// Fixed storage, so nothing is allocated; once 64 events wait, another is dropped.
void InputFeed::Defer(const SDL_Event& event) {
    if (deferredCount_ < deferred_.size()) deferred_[deferredCount_++] = event;
}

// Skips the mouse's slot, whose touch field is 0 and could otherwise match a real touch with that
// id.
int InputFeed::FingerOf(SDL_FingerID touch) const {
    for (int i = 0; i < kMaxFingers; ++i)
        if (fingers_[static_cast<size_t>(i)].used && !fingers_[static_cast<size_t>(i)].mouse &&
            fingers_[static_cast<size_t>(i)].touch == touch)
            return i;
    return -1;
}

// Gives the lowest number that is unused and did not end this frame, or -1. Without the second
// test an end and a new begin would fall on one number within a frame.
int InputFeed::FreeFinger() const {
    for (int i = 0; i < kMaxFingers; ++i)
        if (!fingers_[static_cast<size_t>(i)].used && seen_[static_cast<size_t>(i)] != Seen::Ended)
            return i;
    return -1;
}

// Callers never begin a finger that ended this frame: such a press waits for the next frame.
void InputFeed::SetFinger(engine::Input& input, int id, int phase, glm::vec2 position) {
    // What this finger has already done this frame decides what a move means. Down then move
    // reports Began at the newer position, so the engine still sees the press; down then up
    // reports Ended last.
    Seen& seen = seen_[static_cast<size_t>(id)];
    engine::TouchPhase p = phase == kBegan   ? engine::TouchPhase::Began
                           : phase == kEnded ? engine::TouchPhase::Ended
                                             : engine::TouchPhase::Moved;
    // A finger that came down this frame stays "began" through its moves.
    if (phase == kMoved && seen == Seen::Began) p = engine::TouchPhase::Began;
    if (phase == kMoved && seen == Seen::Ended) return;
    input.SetFinger(id, p, position);
    if (phase == kBegan)
        seen = Seen::Began;
    else if (phase == kEnded)
        seen = Seen::Ended;
    else if (seen == Seen::None)
        seen = Seen::Moved;
}

// keysDown_ holds each held key once, so that losing focus can release them all. A release takes
// the key out, which also lets the focus loop run dry.
void InputFeed::Key(engine::Input& input, SDL_Keycode key, bool down) {
    const auto it = std::find(keysDown_.begin(), keysDown_.end(), key);
    if (down && it == keysDown_.end()) keysDown_.push_back(key);
    if (!down && it != keysDown_.end()) keysDown_.erase(it);
    input.SetKey(SDL_GetKeyName(key), down);
}

// All controllers share the same key names and the one pad, so this lets go for every controller
// together. Axis keys have a held flag and go up only if down; buttons have none, so each name is
// sent up.
void InputFeed::ReleasePad(engine::Input& input) {
    input.ReleasePad();
    for (size_t slot = 0; slot < axisDown_.size(); ++slot) {
        if (!axisDown_[slot]) continue;
        axisDown_[slot] = false;
        input.SetKey(axisNames_[slot], false);
    }
    for (const std::string& name : buttonNames_) input.SetKey(name, false);
}

void InputFeed::Axis(engine::Input& input, int axis, float value) {
    // SDL's sticks point down for positive Y; the engine's point up.
    input.SetPadAxis(static_cast<engine::PadAxis>(axis), IsStickY(axis) ? -value : value);
    // Both sides are checked on each event, so a stick that jumps from 0.9 to -0.9 releases the
    // plus key and presses the minus key in one call.
    for (int side = 0; side < 2; ++side) {
        const size_t slot = static_cast<size_t>(axis) * 2 + static_cast<size_t>(side);
        if (IsTrigger(axis) && side == 1) continue;
        const float push = side == 0 ? value : -value;
        bool& down = axisDown_[slot];
        if (!down && push > kAxisPress) {
            down = true;
            input.SetKey(axisNames_[slot], true);
        } else if (down && push < kAxisRelease) {
            down = false;
            input.SetKey(axisNames_[slot], false);
        }
    }
}

void InputFeed::Handle(const SDL_Event& e, engine::Input& input, glm::ivec2 window,
                       glm::ivec2 picture) {
    // Kept for BeginFrame, which replays events without being given the sizes.
    lastWindow_ = window;
    lastPicture_ = picture;
    // Window units and picture pixels differ on high density screens. With an 800x600 window and a
    // 1600x1200 picture the scale is 2, so a click at (100, 50) becomes (200, 1100) after the flip
    // to a bottom origin. A window of zero size uses scale 1 to avoid dividing by zero.
    const glm::vec2 scale =
        window.x > 0 && window.y > 0 ? glm::vec2(picture) / glm::vec2(window) : glm::vec2(1.0f);
    auto mousePosition = [&](int x, int y) {
        return glm::vec2(static_cast<float>(x) * scale.x,
                         static_cast<float>(picture.y) - static_cast<float>(y) * scale.y);
    };
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is dropped; the key is already down.
            if (e.key.repeat == 0) Key(input, e.key.keysym.sym, e.type == SDL_KEYDOWN);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                while (!keysDown_.empty()) Key(input, keysDown_.back(), false);
                // An unfocused window hears no controller, so a held trigger would stay held.
                ReleasePad(input);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: {
            if ((e.type == SDL_MOUSEMOTION ? e.motion.which : e.button.which) == SDL_TOUCH_MOUSEID)
                break;
            // Finger 0 is down while any button is.
            FingerSlot& slot = fingers_[0];
            // A motion event names no button, so its mask is 0.
            const std::uint32_t button =
                e.type == SDL_MOUSEMOTION ? 0 : SDL_BUTTON(e.button.button);
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                if (slot.used && !slot.mouse) break;  // a touch holds finger 0
                // Only the first button starts the finger; later ones just join the mask. Left and
                // right held give 1 | 4 = 5; releasing left leaves 4 and the finger stays down
                // until right goes up too.
                const bool first = mouseButtons_ == 0;
                mouseButtons_ |= button;
                if (!first) break;
                if (seen_[0] == Seen::Ended) {
                    // The mask is cleared so that the replayed press counts as the first button
                    // again.
                    mouseButtons_ = 0;
                    Defer(e);
                    break;
                }
                slot = {true, true, 0};
                SetFinger(input, 0, kBegan, mousePosition(e.button.x, e.button.y));
            } else if (e.type == SDL_MOUSEBUTTONUP) {
                // Ignores the release of a button that was never recorded, such as one pressed
                // while a touch held finger 0.
                if ((mouseButtons_ & button) == 0) break;
                mouseButtons_ &= ~button;
                if (mouseButtons_ != 0) break;
                slot = {};
                SetFinger(input, 0, kEnded, mousePosition(e.button.x, e.button.y));
            } else if (slot.used && slot.mouse) {
                SetFinger(input, 0, kMoved, mousePosition(e.motion.x, e.motion.y));
            }
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // SDL gives touches as fractions of the window from the top left. In a 1600x1200
            // picture (0.25, 0.25) becomes (400, 900).
            const glm::vec2 p(e.tfinger.x * static_cast<float>(picture.x),
                              (1.0f - e.tfinger.y) * static_cast<float>(picture.y));
            int id = FingerOf(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                if (id >= 0) break;
                id = FreeFinger();
                if (id < 0) {
                    // All numbers are taken, or one ended this frame: try again next frame.
                    if (std::any_of(seen_.begin(), seen_.end(),
                                    [](Seen s) { return s == Seen::Ended; }))
                        Defer(e);
                    break;
                }
                fingers_[static_cast<size_t>(id)] = {true, false, e.tfinger.fingerId};
                SetFinger(input, id, kBegan, p);
            } else if (id >= 0) {
                // The slot is free from here, but SetFinger marks the number Ended, so FreeFinger
                // passes over it until the next frame.
                if (e.type == SDL_FINGERUP) fingers_[static_cast<size_t>(id)] = {};
                SetFinger(input, id, e.type == SDL_FINGERUP ? kEnded : kMoved, p);
            }
            break;
        }
        case SDL_CONTROLLERDEVICEADDED: {
            SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
            if (!c) break;
            // A controller already open (SDL may announce one twice) keeps its one handle.
            if (std::find(controllers_.begin(), controllers_.end(), c) != controllers_.end()) {
                // SDL counts opens of one device and returns the same pointer, so this close only
                // undoes the extra open.
                SDL_GameControllerClose(c);
                break;
            }
            controllers_.push_back(c);
            const char* name = SDL_GameControllerName(c);
            engine::Log::Info(std::string("Game controller connected: ") +
                              (name ? name : "unnamed"));
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it =
                std::find_if(controllers_.begin(), controllers_.end(), [&](SDL_GameController* c) {
                    // On removal SDL gives the joystick's instance id, while on arrival it gives a
                    // device index, so the two cannot be compared directly.
                    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) ==
                           e.cdevice.which;
                });
            if (it != controllers_.end()) {
                SDL_GameControllerClose(*it);
                controllers_.erase(it);
            }
            // What the controller held goes up with it.
            ReleasePad(input);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // The number indexes buttonNames_, so it is checked first.
            if (e.cbutton.button >= SDL_CONTROLLER_BUTTON_MAX) break;
            input.SetKey(buttonNames_[e.cbutton.button], e.type == SDL_CONTROLLERBUTTONDOWN);
            // Buttons beyond the engine's count, such as paddles, reach the game as keys only.
            if (e.cbutton.button < engine::kPadButtonCount)
                input.SetPadButton(static_cast<engine::PadButton>(e.cbutton.button),
                                   e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            // Scales to about -1 to 1. The smallest raw value that presses a key is 16384, just
            // over 0.5.
            if (e.caxis.axis < SDL_CONTROLLER_AXIS_MAX)
                Axis(input, e.caxis.axis, static_cast<float>(e.caxis.value) / 32767.0f);
            break;
        default:
            break;
    }
}

}  // namespace trackside::app
