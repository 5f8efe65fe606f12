#pragma once
// What the event system tells UI components about a pointer (a finger, or the mouse as finger
// 0), and the small interfaces a component implements to hear it. Each message goes to the
// enabled components of the first object, from the one under the pointer up through its
// parents, that implements the interface; so a press on a button's label reaches the button.
#include <glm/vec2.hpp>

namespace trackside::engine {

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};  // screen pixels, origin bottom left
    glm::vec2 delta{0.0f};     // since the pointer's last frame
    glm::vec2 pressPosition{0.0f};
    bool dragging = false;
    // A drag handler clears it on press when its drag should follow the first movement
    // (sliders, joysticks) instead of waiting for the drag threshold.
    bool useDragThreshold = true;
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};

// Sent to the object that took the press, wherever the pointer is let go.
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};

// Sent when the pointer is let go over the object that took the press.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};

class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};

class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};

// Sent on press to the object that would be dragged.
class IInitializePotentialDragHandler {
  public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};

class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};

class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};

class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace trackside::engine
