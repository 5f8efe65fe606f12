#pragma once
// The on-screen steering wheel: dragging a finger round its centre turns it, up to maxAngle
// either way for full lock; let go, it turns back to the middle. Value() is the steering,
// -1 (left) .. 1 (right).
#include "engine/Component.h"
#include "engine/ui/PointerEvents.h"

namespace trackside {

class SteeringWheel final : public engine::Behaviour,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler,
                            public engine::IInitializePotentialDragHandler,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler {
    TRACKSIDE_REFLECTED(SteeringWheel)
  public:
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnInitializePotentialDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    float Value() const;

    // Degrees of wheel turn for full lock, and how fast a released wheel turns back.
    float maxAngle = 180.0f;
    float returnSpeed = 540.0f;

  private:
    // Degrees of the pointer about the wheel's centre, counterclockwise on the screen.
    float PointerAngle(const engine::PointerEventData& e) const;

    float angle_ = 0.0f;  // positive: turned clockwise (right)
    float lastPointer_ = 0.0f;
    bool held_ = false;
};

}  // namespace trackside
