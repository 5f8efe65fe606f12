#pragma once
// The base of the UI controls: an interactable flag, the pointer's state over the control, and
// its look in each state (colours multiplied into the target graphic's tint). A control is
// interactable when its own flag and every enclosing CanvasGroup allow it; a control that is
// not still takes pointers (it hides what lies below it) but does nothing with them. The
// keyboard focus (see EventSystem) shows as the highlighted state.
//
// Game controls derive from the controls and override the pointer messages; an override
// calls the base first so that the state stays right.
#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/ui/PointerEvents.h"

namespace trackside::engine {

class Graphic;

struct ColorBlock {
    TRACKSIDE_RECORD(ColorBlock)
  public:
    glm::vec4 normalColor{1.0f};
    glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
};

enum class SelectionTransition { None, ColorTint };
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
    TRACKSIDE_REFLECTED(Selectable)
  public:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    bool isFocused() const { return focused_; }
    // Set by the event system as the keyboard focus moves.
    void SetFocused(bool focused) { focused_ = focused; }

    bool interactable = true;
    // Whether Tab and the arrows may focus it (banner adverts take taps, not the keyboard).
    bool keyboardFocus = true;
    SelectionTransition transition = SelectionTransition::ColorTint;
    ColorBlock colors;
    // The graphic that shows the state; the one on the same object when left empty.
    Ptr<Graphic> targetGraphic;

  protected:
    // Active, enabled and interactable: the controls act on pointers only then.
    bool MayAct() const { return isActiveAndEnabled() && IsInteractable(); }

  private:
    void ApplyTint();
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    bool focused_ = false;
};

}  // namespace trackside::engine

TRACKSIDE_ENUM(trackside::engine::SelectionTransition, "None", "ColorTint")
