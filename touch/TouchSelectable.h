#pragma once
// Makes an object selectable by a tap (see Touch): a tap on one of its colliders, or on a
// collider of an object below it, runs onSelected with the tapping finger's id, each time it is
// tapped; onDeselected runs when another selection or a tap on nothing replaces it, or when it
// is disabled while selected.
#include "engine/Callbacks.h"
#include "engine/Component.h"

namespace trackside::touch {

class TouchSelectable final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(TouchSelectable)
  public:
    void OnEnable() override;
    void OnDisable() override;

    bool isSelected() const { return selected_; }

    engine::Callbacks<int> onSelected;
    engine::CallbackList onDeselected;

  private:
    friend class Touch;
    bool selected_ = false;
};

}  // namespace trackside::touch
