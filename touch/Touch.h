#pragma once
// The touch layer: fingers with screen positions and over-UI flags, their centre and pinch
// ratio, a gesture notification every frame a finger touches, and tap selection of
// TouchSelectable objects. A per-world service (world.Service<touch::Touch>()); it reads the
// engine's input fingers in the input phase, after the UI event system, and never changes them.
//
// The mouse is one finger (the engine's finger 0). While Ctrl is held with one finger down, a
// second finger mirrors it about the screen centre, so dragging simulates a two-finger pinch.
// Without a finger down the keyboard stands in: while "," or "." is held a finger drags from
// the screen centre to the left or right (looking around), while "PageUp" or "PageDown" (or a
// game controller's right or left shoulder button) is held two fingers move apart or together
// about the centre (a pinch: zooming in or out); key fingers never tap.
// A tap (a finger lifted within tapSeconds that moved at most tapPixels) that did not start
// over UI selects the TouchSelectable hit by a ray from the main camera through it, or clears
// the selection when it hits none. Lists of fingers are valid until the next frame's input.
#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "engine/Callbacks.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "touch/Finger.h"

namespace trackside::engine {
class EventSystem;
class GameObject;
class World;
}  // namespace trackside::engine

namespace trackside::touch {

class TouchSelectable;

class Touch {
  public:
    explicit Touch(engine::World& world);
    ~Touch();
    Touch(const Touch&) = delete;
    Touch& operator=(const Touch&) = delete;

    // Every finger touching this frame, those lifted this frame included.
    const std::vector<Finger>& Fingers() const { return fingers_; }
    // The fingers that pass the filters into `out` (cleared first; keep it to reuse its
    // storage). With requiredFingerCount above 0, exactly that many or none.
    void GetFingers(std::vector<const Finger*>& out, bool ignoreIfStartedOverGui,
                    bool ignoreIfOverGui, int requiredFingerCount = 0) const;

    // The mean screen position of the fingers, this frame and last frame ((0, 0) for none).
    static glm::vec2 ScreenCenter(std::span<const Finger* const> fingers);
    static glm::vec2 LastScreenCenter(std::span<const Finger* const> fingers);
    // Last frame's spread of the fingers about their centre divided by this frame's: below 1
    // while they move apart, above 1 while they close. 1 for fewer than two fingers.
    static float PinchRatio(std::span<const Finger* const> fingers);

    // Runs every frame in which at least one finger touches.
    engine::CallbackList onGesture;

    // Selects the object's TouchSelectable as a tap of finger 0 would. False when it has none
    // that is enabled on an active object.
    bool Select(engine::GameObject& object);
    void Deselect();
    TouchSelectable* selected() const { return selected_.Get(); }

    float tapSeconds = 0.3f;
    float tapPixels = 20.0f;
    static constexpr int kPinchTwinId = -1;  // the finger that Ctrl adds
    static constexpr int kKeyLookId = -2;    // the keyboard's drag
    static constexpr int kKeyPinchId = -3;   // the keyboard's pinch (with kKeyPinchId - 1)
    float keyDragPixelsPerSecond = 600.0f;

  private:
    struct Contact {
        int id;
        glm::vec2 position;
        bool ended;
        bool overGui;
    };
    void Process();
    void GatherContacts();
    void GatherKeyContacts();
    void TapSelect(const Finger& finger);
    void SelectWith(TouchSelectable& selectable, int fingerId);

    engine::World& world_;
    engine::EventSystem& ui_;
    int hook_ = 0;
    std::vector<Contact> contacts_;
    std::vector<Finger> fingers_;
    float keyDrag_ = 0.0f;    // how far the keyboard's drag has gone, in pixels
    float keySpread_ = 0.0f;  // how far the keyboard's pinch fingers are apart
    engine::Ptr<TouchSelectable> selected_;
    engine::LogOnce noCamera_;
};

}  // namespace trackside::touch
