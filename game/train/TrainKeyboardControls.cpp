#include "game/train/TrainKeyboardControls.h"

#include <algorithm>

#include "engine/Reflect.h"
#include "engine/World.h"
#include "engine/ui/Toggle.h"
#include "game/train/TrainUIController.h"
#include "vehicle/PlayerVehicle.h"

namespace trackside {

TRACKSIDE_TYPE(TrainKeyboardControls, engine::Behaviour) {
    t.Field("hud", &TrainKeyboardControls::hud);
    t.Field("branchSlider", &TrainKeyboardControls::branchSlider);
    t.Field("leverSpeed", &TrainKeyboardControls::leverSpeed);
}

void TrainKeyboardControls::Update() {
    TrainUIController* controls = hud.Get();
    // While the player drives a road vehicle its keys act, not the train's.
    if (!controls || world().Service<vehicle::PlayerVehicle>().Active()) return;
    const engine::Input& in = world().input();
    // Real time: the lever still moves while the game is paused, as a finger would move it.
    const float step = leverSpeed * world().time().unscaledDeltaTime;

    if (engine::Slider* lever = controls->speedControlSlider.Get()) {
        float value = lever->value();
        if (in.GetKey("W") || in.GetKey("Up")) value += step;
        if (in.GetKey("S") || in.GetKey("Down")) value -= step;
        if (in.GetKeyDown("Space")) value = 0.0f;
        if (in.GetKeyUp("Space")) value = TrainUIController::kLeverRest;
        if (value != lever->value()) lever->SetValue(std::clamp(value, 0.0f, 1.0f));
    }
    if (engine::Slider* branch = branchSlider.Get()) {
        if (in.GetKeyDown("A") || in.GetKeyDown("Left")) branch->SetValue(branch->minValue);
        if (in.GetKeyDown("D") || in.GetKeyDown("Right")) branch->SetValue(branch->maxValue);
        if (in.GetKeyDown("X")) branch->SetValue(0.5f * (branch->minValue + branch->maxValue));
    }
    if (in.GetKeyDown("R"))
        if (engine::Toggle* toggle = controls->directionToggle.Get()) toggle->SetIsOn(!toggle->isOn());
    if (in.GetKeyDown("E")) controls->StartEngine();
    if (in.GetKeyDown("H")) controls->PressHorn();
    if (in.GetKeyDown("G")) controls->PressBell();
    if (in.GetKeyDown("L")) controls->ToggleLights();
    if (in.GetKeyDown("C")) controls->ChangeCamera();
    if (in.GetKeyDown("K")) controls->AttachWagon();
    if (in.GetKeyDown("U")) controls->DetachWagon();
}

}  // namespace trackside
