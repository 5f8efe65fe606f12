#pragma once
// Raw input of the frame: keys by name, the pointer and fingers, and a game controller's sticks,
// triggers and buttons. The window and the scenario runner feed it; the UI, touch and game
// layers read it.
#include <array>
#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EnumNames.h"

namespace trackside::engine {

// A game controller's analog inputs. Sticks read -1..1 with right and up positive, triggers
// 0..1 (0 released).
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
// Its buttons; LeftStick and RightStick are the sticks pressed in, Back the small button left
// of the middle, Guide the one in the middle.
enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight
};
inline constexpr size_t kPadAxisCount = 6;
inline constexpr size_t kPadButtonCount = 15;

std::optional<PadAxis> PadAxisByName(std::string_view name);
std::optional<PadButton> PadButtonByName(std::string_view name);

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Finger {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};  // screen pixels, origin bottom left
};

// Told of every input the engine is given, as it is given (a session recorder).
class InputObserver {
  public:
    virtual ~InputObserver() = default;
    virtual void OnKey(std::string_view name, bool down) = 0;
    virtual void OnPadAxis(PadAxis axis, float raw) = 0;
    virtual void OnPadButton(PadButton button, bool down) = 0;
    virtual void OnFinger(int id, TouchPhase phase, glm::vec2 position) = 0;
};

class Input {
  public:
    // Null: nobody listens.
    void SetObserver(InputObserver* observer) { observer_ = observer; }

    void SetKey(std::string_view name, bool down);
    bool GetKey(std::string_view name) const;
    bool GetKeyDown(std::string_view name) const;  // went down this frame
    bool GetKeyUp(std::string_view name) const;    // went up this frame
    // Takes this frame's press of the key: readers after this one see no press (a modal overlay
    // answering the back key keeps the scene under it from answering too).
    void ConsumeKeyDown(std::string_view name);

    // Named axes in -1..1. The pad's axes answer to their names ("RightX") unless an axis of
    // that name was set.
    void SetAxis(std::string_view name, float value);
    float GetAxis(std::string_view name) const;

    // The game controller as the device reports it: `raw` in the axis's range. Within the dead
    // zone about rest the axis reads 0; beyond it the rest of the travel is spread over the
    // whole range, so a light push still starts from 0.
    static constexpr float kStickDeadZone = 0.2f;
    static constexpr float kTriggerDeadZone = 0.1f;
    void SetPadAxis(PadAxis axis, float raw);
    float GetPadAxis(PadAxis axis) const { return padAxes_[static_cast<size_t>(axis)]; }
    void SetPadButton(PadButton button, bool down);
    bool GetPadButton(PadButton button) const { return Pad(button).down; }
    bool GetPadButtonDown(PadButton button) const { return Pad(button).pressedThisFrame; }
    bool GetPadButtonUp(PadButton button) const { return Pad(button).releasedThisFrame; }
    // Sticks and triggers back to rest, held buttons up (a controller unplugged, the window
    // unfocused), so nothing stays pushed.
    void ReleasePad();

    // Fingers of this frame (the mouse is finger 0).
    void SetFinger(int id, TouchPhase phase, glm::vec2 position);
    const std::vector<Finger>& Fingers() const { return fingers_; }

    // Called by the world at the end of the frame: ended fingers go, down/up edges clear.
    void EndFrame();

  private:
    struct KeyState {
        bool down = false;
        bool pressedThisFrame = false;
        bool releasedThisFrame = false;
    };
    static void Press(KeyState& k, bool down);
    const KeyState& Pad(PadButton button) const { return padButtons_[static_cast<size_t>(button)]; }
    std::map<std::string, KeyState, std::less<>> keys_;
    std::map<std::string, float, std::less<>> axes_;
    std::array<float, kPadAxisCount> padAxes_{};
    std::array<KeyState, kPadButtonCount> padButtons_{};
    std::vector<Finger> fingers_;
    InputObserver* observer_ = nullptr;
};

}  // namespace trackside::engine

TRACKSIDE_ENUM(trackside::engine::PadAxis, "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger",
               "RightTrigger")
TRACKSIDE_ENUM(trackside::engine::PadButton, "A", "B", "X", "Y", "Back", "Guide", "Start",
               "LeftStick", "RightStick", "LeftShoulder", "RightShoulder", "DpadUp", "DpadDown",
               "DpadLeft", "DpadRight")
