/*
 * Copies the flags of one TrafficLightSystem onto three lamp images by polling them every update.
 * ToggleLights chooses the light and shows or hides the panel, and nothing is mirrored until it
 * has been called with on set.
 */
#include "game/road/TrafficLightUI.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/ui/Image.h"
#include "game/road/TrafficLightSystem.h"

namespace trackside {

TRACKSIDE_TYPE(TrafficLightUI, engine::Behaviour) {
    t.Field("trafficLightUIPanel", &TrafficLightUI::trafficLightUIPanel).Doc("the light panel");
    t.Field("redLight", &TrafficLightUI::redLight).Doc("the panel's red lamp image");
    t.Field("yellowLight", &TrafficLightUI::yellowLight).Doc("the panel's yellow lamp image");
    t.Field("greenLight", &TrafficLightUI::greenLight).Doc("the panel's green lamp image");
    t.Field("trafficLightSystem", &TrafficLightUI::trafficLightSystem).Doc("the light mirrored");
}

void TrafficLightUI::ToggleLights(bool on, TrafficLightSystem* trafficLight) {
    trafficLightSystem = trafficLight;
    showThis = on;
    if (engine::GameObject* panel = trafficLightUIPanel.Get()) panel->SetActive(on);
}

void TrafficLightUI::ShowOnly(const engine::Ptr<engine::Image>& lit) {
    // Lamps are compared by address, so lit has to be one of these three members; a copy of one
    // would match none and turn all the images off.
    for (const engine::Ptr<engine::Image>* lamp : {&redLight, &yellowLight, &greenLight})
        if (engine::Image* image = lamp->Get()) image->SetEnabled(lamp == &lit);
}

void TrafficLightUI::Update() {
    const TrafficLightSystem* light = trafficLightSystem.Get();
    if (!showThis || !light) return;
    // When no flag is set, as just after the light is enabled, the images keep their last state.
    if (light->redLightBool)
        ShowOnly(redLight);
    else if (light->yellowLightBool)
        ShowOnly(yellowLight);
    else if (light->greenLightBool)
        ShowOnly(greenLight);
}

}  // namespace trackside
