#pragma once
// The on-screen joystick that gives a machine its axes: pressing or dragging on the stick's base
// deflects it towards the pointer, letting go centres it. Deflect and Release are the two
// operations behind it; the machine's keyboard keys call the same ones.
#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/ui/PointerEvents.h"

namespace trackside {

namespace engine {
class RectTransform;
}

class MobileInputController final : public engine::Behaviour,
                                    public engine::IPointerDownHandler,
                                    public engine::IPointerUpHandler,
                                    public engine::IInitializePotentialDragHandler,
                                    public engine::IBeginDragHandler,
                                    public engine::IDragHandler,
                                    public engine::IEndDragHandler {
    TRACKSIDE_REFLECTED(MobileInputController)
  public:
    enum class TypeOfJoyStick { Horizontal = 0, Vertical = 1, Both = 2 };

    void Start() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnInitializePotentialDrag(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    // Sets the stick's deflection (each component -1..1; the axes this stick lacks are dropped
    // and a longer deflection is cut to length 1) and moves the knob there.
    void Deflect(glm::vec2 deflection);
    // Centres the stick and puts the knob back on the base.
    void Release();
    glm::vec2 Coordinate() const { return {Horizontal, Vertical}; }

    TypeOfJoyStick thisType = TypeOfJoyStick::Both;
    engine::Ptr<engine::RectTransform> Background;
    engine::Ptr<engine::RectTransform> Knob;
    float Horizontal = 0.0f;
    float Vertical = 0.0f;
    float offset = 1.0f;
    glm::vec2 PointPosition{0.0f};

  private:
    // Half the knob's free travel inside the base, in screen pixels.
    glm::vec2 HalfTravel() const;
};

}  // namespace trackside

TRACKSIDE_ENUM(trackside::MobileInputController::TypeOfJoyStick, "Horizontal", "Vertical", "Both")
