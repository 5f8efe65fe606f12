/*
 * Flips an on/off value on a click, shows it through the mark's alpha and keeps to the rules of
 * its group. Clicks and setters all end in Set, which may refuse the change, then stores it, tells
 * the group, updates the mark and notifies.
 */
#include "engine/ui/Toggle.h"

#include "engine/Reflect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace trackside::engine {

TRACKSIDE_TYPE(Toggle, Selectable) {
    t.Field("isOn", &Toggle::isOn_);
    t.Field("graphic", &Toggle::graphic);
    t.Field("group", &Toggle::group);
    t.Field("onValueChanged", &Toggle::onValueChanged);
    t.Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group.Get()) g->Register(*this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group.Get()) g->Unregister(*this);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (MayAct()) SetIsOn(!isOn_);
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* g = group.Get();
    // The group's rules hold only while both it and this toggle are active and enabled.
    const bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
    if (grouped && !on && !g->allowSwitchOff && isOn_) {
        // Only another toggle of the group turning on may turn this one off.
        bool otherOn = false;
        for (const Ptr<Toggle>& t : g->toggles_)
            if (t && t.Get() != this && t->isOn_) otherOn = true;
        if (!otherOn) return;
    }
    if (isOn_ == on) return;
    isOn_ = on;
    // isOn_ must already be true here: the other toggles look for one that is on before they agree
    // to turn off.
    if (grouped && on) g->NotifyToggleOn(*this);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* mark = graphic.Get()) mark->tint.a = isOn_ ? 1.0f : 0.0f;
}

}  // namespace trackside::engine
