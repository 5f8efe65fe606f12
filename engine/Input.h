#pragma once
// Raw input of the frame: keys by name, the pointer and fingers. The window and the scenario
// runner feed it; the UI and touch layers read it.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace trackside::engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Finger {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};  // screen pixels, origin bottom left
};

class Input {
public:
    void SetKey(std::string_view name, bool down);
    bool GetKey(std::string_view name) const;
    bool GetKeyDown(std::string_view name) const;  // went down this frame
    bool GetKeyUp(std::string_view name) const;    // went up this frame
    // Takes this frame's press of the key: readers after this one see no press (a modal overlay
    // answering the back key keeps the scene under it from answering too).
    void ConsumeKeyDown(std::string_view name);

    // Named axes (steering, throttle...) in -1..1, set by the window's key and gamepad mapping.
    void SetAxis(std::string_view name, float value);
    float GetAxis(std::string_view name) const;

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
    std::map<std::string, KeyState, std::less<>> keys_;
    std::map<std::string, float, std::less<>> axes_;
    std::vector<Finger> fingers_;
};

}  // namespace trackside::engine
