/*
 * Polls the keys and the pad once per frame and passes the result on to the train's HUD. Update
 * gives up early without a HUD or while a road vehicle is active; otherwise it works the lever,
 * then the branch slider, then the one-shot actions. The lever's value is read back from its
 * slider each frame, so keys, triggers and fingers share one value. Two fields carry over between
 * frames, whether a trigger held the lever and where the stick pointed, so that letting go and
 * pushing are each acted on once.
 */
#include "game/train/TrainKeyboardControls.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/core/ControlInput.h"
#include "game/train/TrainUIController.h"
#include "vehicle/PlayerVehicle.h"

namespace trackside {

TRACKSIDE_TYPE(TrainKeyboardControls, engine::Behaviour) {
    t.Field("hud", &TrainKeyboardControls::hud)
        .Doc("the train's control canvas that the keys and the pad work")
        .Required();
    t.Field("branchSlider", &TrainKeyboardControls::branchSlider)
        .Doc("the branch selector the branch keys move");
    t.Field("leverSpeed", &TrainKeyboardControls::leverSpeed)
        .Doc("speed lever travel per second while a lever key is held, 1/s")
        .Range(0, 100);
}

namespace {
using engine::PadAxis;
using engine::PadButton;
// How far the left stick is pushed before it picks a branch.
constexpr float kStickPick = 0.5f;
// Codes for the branch the stick points at; 0 is kept for a stick that points at none.
constexpr int kStickLeft = -1, kStickRight = 1, kStickStraight = 2;

// An unset button counts as not shown, as does one that is inactive in the hierarchy.
bool Shown(const engine::Ptr<engine::Button>& button) {
    const engine::Button* b = button.Get();
    return b && b->gameObject().activeInHierarchy();
}
}  // namespace

void TrainKeyboardControls::Update() {
    TrainUIController* controls = hud.Get();
    // While the player drives a road vehicle its controls act, not the train's.
    if (!controls || world().Service<vehicle::PlayerVehicle>().Active()) return;
    const engine::Input& in = world().input();
    WorkLever(*controls, in);
    if (engine::Slider* branch = branchSlider.Get()) WorkBranch(*branch, in);
    if (ControlPressed(in, {"R"}, PadButton::DpadDown))
        if (engine::Toggle* toggle = controls->directionToggle.Get())
            toggle->SetIsOn(!toggle->isOn());
    if (ControlPressed(in, {"E"}, PadButton::X)) controls->StartEngine();
    if (ControlPressed(in, {"H"}, PadButton::A)) controls->PressHorn();
    if (ControlPressed(in, {"G"}, PadButton::LeftStick)) controls->PressBell();
    if (ControlPressed(in, {"L"}, PadButton::Back)) controls->ToggleLights();
    if (ControlPressed(in, {"C"}, PadButton::Y)) controls->ChangeCamera();
    if (in.GetKeyDown("K")) controls->AttachWagon();
    if (in.GetKeyDown("U")) controls->DetachWagon();
    if (in.GetPadButtonDown(PadButton::RightStick)) CoupleOrUncouple(*controls);
}

void TrainKeyboardControls::WorkLever(TrainUIController& controls, const engine::Input& in) {
    engine::Slider* lever = controls.speedControlSlider.Get();
    if (!lever) return;
    constexpr float rest = TrainUIController::kLeverRest;
    // Real time: the lever still moves while the game is paused, as a finger would move it.
    const float step = leverSpeed * world().time().unscaledDeltaTime;
    // At the default leverSpeed of 0.6 a key held for half a second moves the lever by 0.3, which
    // is the whole way from rest to full brake. Opposite keys held together cancel out.
    float value = lever->value();
    if (in.GetKey("W") || in.GetKey("Up")) value += step;
    if (in.GetKey("S") || in.GetKey("Down")) value -= step;
    // Space writes the lever on the press and on the release; in between it stays at 0 unless
    // another input moves it.
    if (in.GetKeyDown("Space")) value = 0.0f;
    if (in.GetKeyUp("Space")) value = rest;
    // The triggers put the lever where they point, as a finger holding it would; while idle
    // they leave it to the keys and fingers.
    const float brake = in.GetPadAxis(PadAxis::LeftTrigger);
    const float throttle = in.GetPadAxis(PadAxis::RightTrigger);
    // With rest at 0.3, a left trigger at 0.5 gives 0.3 * 0.5 = 0.15, half brake, and a right
    // trigger at 0.5 gives 0.3 + 0.7 * 0.5 = 0.65, half throttle.
    if (brake > 0.0f || throttle > 0.0f) {
        value = brake > 0.0f ? rest * (1.0f - brake) : rest + (1.0f - rest) * throttle;
        triggersHeld_ = true;
    } else if (triggersHeld_) {
        // Runs on the first frame with both triggers idle, and replaces any key step made in that
        // frame.
        value = rest;
        triggersHeld_ = false;
    }
    // An idle frame writes nothing, so it does not disturb a finger on the slider. A step past the
    // end is cut off: 0.995 + 0.01 becomes 1.
    if (value != lever->value()) lever->SetValue(std::clamp(value, 0.0f, 1.0f));
}

void TrainKeyboardControls::WorkBranch(engine::Slider& branch, const engine::Input& in) {
    // The middle of the slider's range means straight: with limits -1 and 1 it is 0.
    const float straight = 0.5f * (branch.minValue + branch.maxValue);
    if (ControlPressed(in, {"A", "Left"}, PadButton::DpadLeft)) branch.SetValue(branch.minValue);
    if (ControlPressed(in, {"D", "Right"}, PadButton::DpadRight)) branch.SetValue(branch.maxValue);
    if (ControlPressed(in, {"X"}, PadButton::DpadUp)) branch.SetValue(straight);
    // The stick picks a branch as it is pushed; the choice stays when it springs back.
    const float x = in.GetPadAxis(PadAxis::LeftX);
    // Sideways is tested before up, so a diagonal push of x 0.6 and y 0.8 picks right, not
    // straight.
    const int at = x < -kStickPick                              ? kStickLeft
                   : x > kStickPick                             ? kStickRight
                   : in.GetPadAxis(PadAxis::LeftY) > kStickPick ? kStickStraight
                                                                : 0;
    // Holding the stick writes once, so a key can choose another branch meanwhile. Passing through
    // the centre stores 0, which lets the same side be picked again.
    if (at != stickBranch_ && at != 0)
        branch.SetValue(at == kStickLeft    ? branch.minValue
                        : at == kStickRight ? branch.maxValue
                                            : straight);
    stickBranch_ = at;
}

// If both buttons are shown the press couples; if neither is, it does nothing.
void TrainKeyboardControls::CoupleOrUncouple(TrainUIController& controls) {
    if (Shown(controls.attachButton))
        controls.AttachWagon();
    else if (Shown(controls.detachButton))
        controls.DetachWagon();
}

}  // namespace trackside
