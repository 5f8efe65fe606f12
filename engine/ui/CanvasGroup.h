#pragma once
// Settings shared by a UI object and everything below it: an alpha multiplied into their
// drawing, whether their controls react (interactable) and whether they take pointers at all
// (blocksRaycasts). A group with ignoreParentGroups does not inherit the groups above it.
#include "engine/Component.h"

namespace trackside::engine {

class CanvasGroup final : public Component {
    TRACKSIDE_REFLECTED(CanvasGroup)
  public:
    bool IsEnableable() const override { return true; }

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace trackside::engine
