#pragma once
// The world's UI event system (a per-world service: world.Service<EventSystem>(); every
// enabled canvas registers with it). In the input phase of each frame it lays out the root
// canvases, then routes every finger of the frame's input (the mouse is finger 0) to the
// topmost raycast target under it and sends the pointer messages of PointerEvents.h:
//   - press: enter, then down to the first object up from the target that handles it (or,
//     failing that, takes clicks); that object keeps the press;
//   - move: exit and enter as the object under the pointer changes; drags (begin, drag) go to
//     the first drag handler up from the pressed target once the pointer has moved
//     dragThreshold pixels, or at once when the handler cleared useDragThreshold;
//   - release: up to the object that kept the press, wherever the pointer is; click only if
//     the pointer is let go over that same object; end drag; exit.
// A finger that goes down and up within one frame is a press and a release at one spot.
// The event system never allocates while routing, except when a new finger id first appears.
//
// Keyboard focus, after the pointers: Tab and Shift+Tab cycle through the controls a pointer
// could reach (active, interactable, visible and not covered), top-most canvas first and in
// reading order inside each canvas (rows from top to bottom, left to right in a row); Enter
// or keypad Enter clicks the focused control when it takes clicks; with arrowNavigation the
// arrow keys move the focus to the nearest control in their direction. A pointer press drops
// the focus. Scenes switch the arrows on with a KeyboardNavigation component, since in play
// they drive the train.
#include <glm/vec2.hpp>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/PointerEvents.h"

namespace trackside::engine {

class Canvas;
class GameObject;
class Selectable;
class Transform;
class World;

class EventSystem {
  public:
    explicit EventSystem(World& world);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The topmost enabled raycast-target graphic's object at a screen point, or nullptr.
    GameObject* Raycast(glm::vec2 screenPoint) const;
    // Whether the finger (of this frame's input) is over a raycast target.
    bool IsPointerOverUI(int fingerId) const;
    // Press, release and click on the object, as a pointer (id kClickPointerId) at its centre
    // would. False, with nothing sent, when the object is inactive or neither it nor a parent
    // takes presses or clicks.
    bool Click(GameObject& target);
    static constexpr int kClickPointerId = -1;

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

    // The focused control; none once it was switched off.
    Selectable* focused() const;
    // Null drops the focus.
    void SetFocus(Selectable* selectable);
    // The next (step 1) or previous (step -1) control in focus order; from no focus, or from a
    // control that can no longer be reached, the first or the last.
    void CycleFocus(int step);
    // The nearest reachable control whose centre lies towards `direction` (screen pixels, y
    // up) from the focused one; the first control when nothing reachable is focused.
    void MoveFocus(glm::vec2 direction);
    // Clicks the focused control; false when there is none or it takes no clicks.
    bool SubmitFocus();

    float dragThreshold = 10.0f;  // pixels
    bool arrowNavigation = false;

  private:
    struct Pointer {
        int id = 0;
        bool active = false;
        bool seen = false;
        bool dragging = false;
        Ptr<GameObject> press;
        Ptr<GameObject> drag;
        Ptr<GameObject> enter;
        PointerEventData data;
    };

    void Process();
    Pointer& Acquire(int id);
    void Press(Pointer& p, glm::vec2 position, GameObject* hit);
    void Move(Pointer& p, glm::vec2 position, GameObject* hit);
    void Release(Pointer& p, GameObject* hit, bool mayClick);
    void UpdateEnter(Pointer& p, GameObject* hit);

    struct FocusCandidate {
        Selectable* selectable = nullptr;
        glm::vec2 centre{0.0f};
        float halfHeight = 0.0f;
    };
    void ProcessKeys();
    // Fills candidates_ in focus order; returns the focused control's place or -1.
    int CollectCandidates();
    void CollectIn(const Transform& node);

    World& world_;
    int hook_ = 0;
    std::vector<Ptr<Canvas>> canvases_;
    std::vector<Pointer> pointers_;
    Ptr<Selectable> focus_;
    // Kept between key presses so that navigating allocates only while the list grows.
    std::vector<FocusCandidate> candidates_;
    std::vector<const Canvas*> canvasOrder_;
};

}  // namespace trackside::engine
