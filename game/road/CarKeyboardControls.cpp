#include "game/road/CarKeyboardControls.h"

#include <initializer_list>

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "game/road/CarUIController.h"
#include "vehicle/PlayerVehicle.h"

namespace trackside {

TRACKSIDE_TYPE(CarKeyboardControls, engine::Behaviour) {
    t.Field("hud", &CarKeyboardControls::hud);
    t.Field("backToTrainButton", &CarKeyboardControls::backToTrainButton);
}

namespace {
// A held control: down on either key presses it, up on either releases it.
void Hold(const engine::Input& in, std::initializer_list<const char*> keys, CarUIController& hud,
          void (CarUIController::*press)(), void (CarUIController::*release)()) {
    for (const char* key : keys) {
        if (in.GetKeyDown(key)) (hud.*press)();
        if (in.GetKeyUp(key)) (hud.*release)();
    }
}
}  // namespace

void CarKeyboardControls::Update() {
    CarUIController* controls = hud.Get();
    if (!controls || !world().Service<vehicle::PlayerVehicle>().Active()) return;
    if (const auto* canvas = controls->gameObject().GetComponent<engine::Canvas>(); canvas && !canvas->enabled()) return;
    const engine::Input& in = world().input();
    Hold(in, {"W", "Up"}, *controls, &CarUIController::PressThrottle, &CarUIController::ReleaseThrottle);
    Hold(in, {"S", "Down"}, *controls, &CarUIController::PressBrake, &CarUIController::ReleaseBrake);
    Hold(in, {"A", "Left"}, *controls, &CarUIController::PressLeft, &CarUIController::ReleaseLeft);
    Hold(in, {"D", "Right"}, *controls, &CarUIController::PressRight, &CarUIController::ReleaseRight);
    Hold(in, {"Space"}, *controls, &CarUIController::PressHandbrake, &CarUIController::ReleaseHandbrake);
    if (in.GetKeyDown("R")) controls->ToggleReverse();
    if (in.GetKeyDown("F")) controls->ShiftUp();
    if (in.GetKeyDown("V")) controls->ShiftDown();
    if (in.GetKeyDown("Q")) controls->LeftIndicator();
    if (in.GetKeyDown("E")) controls->RightIndicator();
    if (in.GetKeyDown("X")) controls->Hazard();
    if (in.GetKeyDown("L")) controls->Headlights();
    if (in.GetKeyDown("H")) controls->Horn();
    const engine::GameObject* back = backToTrainButton.Get();
    if (in.GetKeyDown("B") && (!back || back->activeInHierarchy())) controls->BackToTrain();
}

}  // namespace trackside
