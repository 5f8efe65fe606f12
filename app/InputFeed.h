#pragma once
// Turns the window's SDL events into the engine's input of the frame.
//  - Keys by SDL's key names ("W", "Space", "Escape" is the device's back key); a key held
//    when the window loses focus goes up.
//  - The mouse is finger 0 while a button is held; touches are fingers, each taking the
//    lowest free number (a lone touch is finger 0, so the UI takes it). SDL also reports
//    touches as mouse events; those are dropped, so each finger counts once.
//  - Game controllers (any number, plugged in before or while the game runs) feed the engine's
//    pad: sticks and triggers through its dead zone, buttons by name. A controller unplugged,
//    or the window losing focus, lets go of everything the pad held.
//  - Their buttons are also keys "Gamepad " + SDL's button name ("Gamepad a", "Gamepad dpup");
//    sticks and triggers pushed past half way are keys "Gamepad leftx+", "Gamepad lefty-",
//    "Gamepad righttrigger", so key lists in scenes can name them.
// Positions are picture pixels with the origin at the bottom left. A finger that ended in
// this frame and comes down again waits for the next frame, so that no press is lost.
#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace trackside::engine {
class Input;
}

namespace trackside::app {

class InputFeed {
  public:
    static constexpr int kMaxFingers = 10;

    InputFeed();
    ~InputFeed();
    InputFeed(const InputFeed&) = delete;
    InputFeed& operator=(const InputFeed&) = delete;

    // Call once per frame before its events: replays the events held back from the last frame.
    void BeginFrame(engine::Input& input);
    // `window` is the window's size in SDL's units, `picture` its drawable size in pixels.
    void Handle(const SDL_Event& event, engine::Input& input, glm::ivec2 window,
                glm::ivec2 picture);

  private:
    enum class Seen { None, Began, Moved, Ended };
    struct FingerSlot {
        bool used = false;
        bool mouse = false;
        SDL_FingerID touch = 0;
    };
    void SetFinger(engine::Input& input, int id, int phase, glm::vec2 position);
    int FingerOf(SDL_FingerID touch) const;
    int FreeFinger() const;
    void Key(engine::Input& input, SDL_Keycode key, bool down);
    void Axis(engine::Input& input, int axis, float value);
    void ReleasePad(engine::Input& input);
    void Defer(const SDL_Event& event);

    std::array<FingerSlot, kMaxFingers> fingers_{};
    std::array<Seen, kMaxFingers> seen_{};  // what each finger did this frame
    std::vector<SDL_Keycode> keysDown_;
    std::vector<SDL_GameController*> controllers_;
    std::array<std::string, SDL_CONTROLLER_BUTTON_MAX> buttonNames_;
    std::array<std::string, SDL_CONTROLLER_AXIS_MAX * 2> axisNames_;  // + and - per axis
    std::array<bool, SDL_CONTROLLER_AXIS_MAX * 2> axisDown_{};
    std::array<SDL_Event, 64> deferred_{};
    size_t deferredCount_ = 0;
    std::array<SDL_Event, 64> replaying_{};
    std::uint32_t mouseButtons_ = 0;  // held, as SDL_BUTTON masks
    glm::ivec2 lastWindow_{1};
    glm::ivec2 lastPicture_{1};
};

}  // namespace trackside::app
