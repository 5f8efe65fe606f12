/*
 * Polls keys and pad each frame and turns them into calls on CarUIController, without touching the
 * car itself. Held controls go through Hold as press and release pairs, the triggers and stick go
 * through SetAnalogInput, and the remaining actions are single calls. All of it is skipped while
 * there is no HUD, no active player vehicle, or a disabled canvas.
 */
#include "game/road/CarKeyboardControls.h"

#include <optional>

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "game/core/ControlInput.h"
#include "game/road/CarUIController.h"
#include "vehicle/PlayerVehicle.h"

namespace trackside {

TRACKSIDE_TYPE(CarKeyboardControls, engine::Behaviour) {
    t.Field("hud", &CarKeyboardControls::hud)
        .Doc("the car controls that the keys and the pad press")
        .Required();
    t.Field("backToTrainButton", &CarKeyboardControls::backToTrainButton)
        .Doc("back-to-train button; B returns to the train only while it is shown");
}

namespace {
using engine::PadAxis;
using engine::PadButton;

// A held control: down on any of its keys or its pad button presses it, up releases it.
void Hold(const engine::Input& in, ControlKeys keys, std::optional<PadButton> pad,
          CarUIController& hud, void (CarUIController::*press)(),
          void (CarUIController::*release)()) {
    // Every key reports its own edges: with W and Up both down, press is called twice, and letting
    // go of one calls release once while the other is still held.
    for (std::string_view key : keys) {
        if (in.GetKeyDown(key)) (hud.*press)();
        if (in.GetKeyUp(key)) (hud.*release)();
    }
    // An empty pad means the control has no pad button.
    if (pad && in.GetPadButtonDown(*pad)) (hud.*press)();
    if (pad && in.GetPadButtonUp(*pad)) (hud.*release)();
}
}  // namespace

void CarKeyboardControls::Update() {
    CarUIController* controls = hud.Get();
    if (!controls || !world().Service<vehicle::PlayerVehicle>().Active()) return;
    // A HUD object without a Canvas counts as shown. Key releases missed while the canvas is off
    // do not leave a control stuck, because CarUIController drops its holds during that time.
    if (const auto* canvas = controls->gameObject().GetComponent<engine::Canvas>();
        canvas && !canvas->enabled())
        return;
    const engine::Input& in = world().input();
    // Throttle, brake and steering pass no pad button, since the pad drives them by degrees
    // through SetAnalogInput below.
    Hold(in, {"W", "Up"}, std::nullopt, *controls, &CarUIController::PressThrottle,
         &CarUIController::ReleaseThrottle);
    Hold(in, {"S", "Down"}, std::nullopt, *controls, &CarUIController::PressBrake,
         &CarUIController::ReleaseBrake);
    Hold(in, {"A", "Left"}, std::nullopt, *controls, &CarUIController::PressLeft,
         &CarUIController::ReleaseLeft);
    Hold(in, {"D", "Right"}, std::nullopt, *controls, &CarUIController::PressRight,
         &CarUIController::ReleaseRight);
    Hold(in, {"Space"}, PadButton::X, *controls, &CarUIController::PressHandbrake,
         &CarUIController::ReleaseHandbrake);
    // Sent every frame, zeros included, because CarUIController uses each set of values for one
    // update and then clears it.
    controls->SetAnalogInput(in.GetPadAxis(PadAxis::RightTrigger),
                             in.GetPadAxis(PadAxis::LeftTrigger), in.GetPadAxis(PadAxis::LeftX));
    // From here on each action is one call with no matching release, unlike the held controls
    // above.
    if (ControlPressed(in, {"R"}, PadButton::Y)) controls->ToggleReverse();
    if (ControlPressed(in, {"F"}, PadButton::DpadUp)) controls->ShiftUp();
    if (ControlPressed(in, {"V"}, PadButton::DpadDown)) controls->ShiftDown();
    if (ControlPressed(in, {"Q"}, PadButton::DpadLeft)) controls->LeftIndicator();
    if (ControlPressed(in, {"E"}, PadButton::DpadRight)) controls->RightIndicator();
    if (ControlPressed(in, {"X"}, PadButton::LeftStick)) controls->Hazard();
    if (ControlPressed(in, {"L"}, PadButton::Back)) controls->Headlights();
    if (ControlPressed(in, {"H"}, PadButton::A)) controls->Horn();
    const engine::GameObject* back = backToTrainButton.Get();
    // With no button assigned B is not restricted. Otherwise activeInHierarchy is tested, so
    // hiding a parent of the button blocks the key too.
    if (ControlPressed(in, {"B"}, PadButton::B) && (!back || back->activeInHierarchy()))
        controls->BackToTrain();
}

}  // namespace trackside
