/*
 * Keeps the lever's state, its two visuals and the car's gear in step by sending every change
 * through Show. A click asks for the opposite of isForward, while the raised channel asks for
 * forward after a short delay. Each of the three references is optional, and a missing one skips
 * its own part without stopping the others.
 */
#include "game/train/GearButton.h"

#include <glm/vec4.hpp>
#include <string>

#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "vehicle/DashboardGearButton.h"
#include "vehicle/GlobalSettings.h"

namespace trackside {

TRACKSIDE_TYPE(GearButton, GameEventListenerMB) {
    t.Field("scrollbar", &GearButton::scrollbar).Doc("lever position: 0 forward, 1 reverse");
    t.Field("gearHandle", &GearButton::gearHandle).Doc("lever knob: green forward, red reverse");
    t.Field("button", &GearButton::button)
        .Doc("the car kit's dashboard gear button that takes the gear change");
    t.Method("ClickButton", &GearButton::ClickButton);
    t.Method("ShowForward", &GearButton::ShowForward);
    t.Method("ShowReverse", &GearButton::ShowReverse);
}

namespace {
// The channel's answer waits this long before the lever goes back to forward.
constexpr float kBackToForwardDelay = 0.05f;
}  // namespace

void GearButton::OnEnable() {
    // The setting belongs to a service shared by the whole world, and this class does not turn it
    // back on.
    world().Service<vehicle::GlobalSettings>().automaticReverse = false;
    GameEventListenerMB::OnEnable();
}

void GearButton::Start() {
    engine::WarnMissing("GearButton on " + GetName(),
                        {{static_cast<bool>(scrollbar), "scrollbar"},
                         {static_cast<bool>(gearHandle), "gearHandle"},
                         {static_cast<bool>(button), "button"}},
                        "that part of the lever does nothing");
}

void GearButton::OnEventRaised() {
    GameEventListenerMB::OnEventRaised();
    // ShowForward is called by its registered name, so renaming it means changing both strings. A
    // click to reverse within the 0.05 s wait is undone when the call arrives.
    Invoke("ShowForward", kBackToForwardDelay);
}

void GearButton::ClickButton() {
    Show(!isForward);
}

void GearButton::ShowForward() {
    Show(true);
}

void GearButton::ShowReverse() {
    Show(false);
}

void GearButton::Show(bool forward) {
    // The state follows what is shown: a lever put back to forward by the channel must not
    // need two clicks to reach reverse again.
    isForward = forward;
    if (engine::Image* knob = gearHandle.Get())
        knob->color =
            forward ? glm::vec4(0.0f, 1.0f, 0.0f, 1.0f) : glm::vec4(1.0f, 0.0f, 0.0f, 1.0f);
    if (engine::Scrollbar* lever = scrollbar.Get()) lever->SetValue(forward ? 0.0f : 1.0f);
    if (vehicle::DashboardGearButton* gears = button.Get()) {
        // Apply takes no argument, so the gear has to be stored before it is called. A click from
        // forward thus ends with a red knob, the lever at 1 and kReverse applied.
        gears->gear = forward ? vehicle::DashboardGearButton::kForward
                              : vehicle::DashboardGearButton::kReverse;
        gears->Apply();
    }
}

}  // namespace trackside
