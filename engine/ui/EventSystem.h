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
#include <glm/vec2.hpp>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/PointerEvents.h"

namespace trackside::engine {

class Canvas;
class GameObject;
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

    float dragThreshold = 10.0f;  // pixels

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

    World& world_;
    int hook_ = 0;
    std::vector<Ptr<Canvas>> canvases_;
    std::vector<Pointer> pointers_;
};

}  // namespace trackside::engine
