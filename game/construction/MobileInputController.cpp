/*
 * Turns pointer presses and drags on a joystick into axis values for a machine. OnDrag measures
 * the pointer's distance from the base's centre, Deflect limits it, stores it in PointPosition and
 * places the knob, and Release sets it back to zero. Update copies PointPosition into Horizontal
 * and Vertical, so a machine sees a change from the next Update on.
 */
#include "game/construction/MobileInputController.h"

#include <glm/geometric.hpp>

#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"

namespace trackside {

TRACKSIDE_TYPE(MobileInputController, engine::Behaviour) {
    using M = MobileInputController;
    t.Field("thisType", &M::thisType).Doc("axes the stick moves on: Horizontal, Vertical or Both");
    t.Field("Background", &M::Background).Doc("the stick's base").Required();
    t.Field("Knob", &M::Knob).Doc("the moving knob").Required();
    t.Field("Horizontal", &M::Horizontal).Doc("current horizontal axis, -1..1").Range(-1, 1);
    t.Field("Vertical", &M::Vertical).Doc("current vertical axis, -1..1").Range(-1, 1);
    t.Field("offset", &M::offset)
        .Doc("knob travel as a share of the free travel inside the base, 0..1")
        .Range(0, 1);
    t.Field("PointPosition", &M::PointPosition)
        .Doc("stick deflection, each component -1..1, length at most 1");
    t.Method("Release", &M::Release);
}

void MobileInputController::Start() {
    if (!Background || !Knob)
        engine::Log::Warning("MobileInputController on " + GetName() +
                             " needs its Background and Knob; the stick stays centred");
}

void MobileInputController::Update() {
    // PointPosition is the source: a value written straight to Horizontal or Vertical is
    // overwritten here.
    Horizontal = PointPosition.x;
    Vertical = PointPosition.y;
}

void MobileInputController::OnPointerDown(engine::PointerEventData& e) {
    // A press deflects the stick at once, before the pointer has moved.
    OnDrag(e);
}

void MobileInputController::OnInitializePotentialDrag(engine::PointerEventData& e) {
    // Without the threshold a drag starts with the first small movement, so fine corrections are
    // not swallowed.
    e.useDragThreshold = false;
}

void MobileInputController::OnPointerUp(engine::PointerEventData&) {
    Release();
}

void MobileInputController::OnEndDrag(engine::PointerEventData&) {
    Release();
}

// The rect sizes are canvas units and the pointer is in screen pixels: the base's world scale
// (the canvas's scale factor) turns the one into the other, so the stick reaches full
// deflection at its rim on every screen.
glm::vec2 MobileInputController::HalfTravel() const {
    const engine::RectTransform* base = Background.Get();
    const engine::RectTransform* knob = Knob.Get();
    if (!base || !knob) return glm::vec2(0.0f);
    const glm::vec3 scale = base->transform().lossyScale();
    // A base 200 wide with a knob 80 wide at scale 1.5 gives (200 - 80) * 0.5 * 1.5 = 90 pixels.
    return (base->rect().size() - knob->rect().size()) * 0.5f * glm::vec2(scale.x, scale.y);
}

void MobileInputController::OnDrag(engine::PointerEventData& e) {
    const engine::RectTransform* base = Background.Get();
    if (!base) return;
    const glm::vec2 half = HalfTravel();
    const glm::vec3 centre = base->transform().position();
    glm::vec2 deflection(0.0f);
    // With a half travel of 90 pixels, a pointer 45 pixels right of the centre gives 0.5. An axis
    // without free travel stays at 0, which also avoids a division by zero.
    if (half.x > 0.0f) deflection.x = (e.position.x - centre.x) / half.x;
    if (half.y > 0.0f) deflection.y = (e.position.y - centre.y) / half.y;
    Deflect(deflection);
}

void MobileInputController::Deflect(glm::vec2 deflection) {
    // The missing axis is dropped before the length is cut. On a Vertical stick (3, 0.5) becomes
    // (0, 0.5); cutting first would leave only about 0.16.
    if (thisType == TypeOfJoyStick::Horizontal) deflection.y = 0.0f;
    if (thisType == TypeOfJoyStick::Vertical) deflection.x = 0.0f;
    // A diagonal (1, 1) becomes about (0.71, 0.71), while (0.3, 0.4) has length 0.5 and stays as
    // it is.
    if (glm::length(deflection) > 1.0f) deflection = glm::normalize(deflection);
    PointPosition = deflection;
    const engine::RectTransform* base = Background.Get();
    engine::RectTransform* knob = Knob.Get();
    if (!base || !knob) return;
    const glm::vec2 half = HalfTravel();
    const glm::vec3 centre = base->transform().position();
    const glm::vec3 current = knob->transform().position();
    // The offset scales the knob's travel on screen alone; the axes keep the full deflection.
    glm::vec3 placed(centre.x + deflection.x * half.x * offset,
                     centre.y + deflection.y * half.y * offset, 0.0f);
    if (thisType == TypeOfJoyStick::Horizontal) placed.y = current.y;
    if (thisType == TypeOfJoyStick::Vertical) placed.x = current.x;
    knob->transform().SetPosition(placed);
}

void MobileInputController::Release() {
    // Harmless to repeat, as happens when both the pointer-up and the end-drag event arrive for
    // one gesture.
    PointPosition = glm::vec2(0.0f);
    const engine::RectTransform* base = Background.Get();
    if (engine::RectTransform* knob = Knob.Get(); knob && base)
        knob->transform().SetPosition(base->transform().position());
}

}  // namespace trackside
