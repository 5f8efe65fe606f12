#pragma once
// An on/off control: a click flips it and onValueChanged tells the new value. Its graphic (the
// check mark) shows while it is on. In a ToggleGroup, turning it on turns the group's other
// toggles off.
#include "engine/Callbacks.h"
#include "engine/ui/Selectable.h"

namespace trackside::engine {

class ToggleGroup;

class Toggle final : public Selectable, public IPointerClickHandler {
    TRACKSIDE_REFLECTED(Toggle)
  public:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& e) override;

    bool isOn() const { return isOn_; }
    // Notifies when the value changes. In a group that does not allow switching off, the last
    // toggle on stays on.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    Ptr<Graphic> graphic;
    Ptr<ToggleGroup> group;
    Callbacks<bool> onValueChanged;

  private:
    void Set(bool on, bool notify);
    void ShowGraphic();
    bool isOn_ = false;
};

}  // namespace trackside::engine
