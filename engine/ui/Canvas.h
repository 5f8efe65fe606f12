#pragma once
// A canvas holds UI objects. A root canvas (one with no canvas above it) spans the screen: its
// transform sits at the screen centre, scaled by the scale factor (from a CanvasScaler on the
// same object, else 1), so that the UI objects below it are laid out in canvas units and land
// on screen pixels. Disabling a canvas takes its objects out of drawing and pointer routing.
//
// What lies on top: root canvases with a higher sortingOrder above lower ones (equal orders:
// the one enabled later); inside a canvas, later siblings above earlier ones and children above
// their parent. A canvas inside another is an ordinary UI object of the outer one that can be
// switched off with its contents.
#include "engine/Component.h"
#include "engine/ui/RectTransform.h"

namespace trackside::engine {

class Canvas final : public Component {
    TRACKSIDE_REFLECTED(Canvas)
  public:
    bool IsEnableable() const override { return true; }
    void OnEnable() override;
    void OnDisable() override;

    int sortingOrder = 0;
    // A root canvas lays itself out in the screen without its reserved strips (banner adverts);
    // the canvas that draws those strips covers the whole screen.
    bool keepClearOfReserved = true;

    bool isRootCanvas() const;
    // Screen pixels per canvas unit (of a root canvas).
    float scaleFactor() const;
    // A root canvas's rectangle about its centre: its part of the screen in canvas units.
    Rect rect() const;
    // Places a root canvas over the screen and lays out its tree; writes nothing when nothing
    // changed. The event system runs it every frame before it routes pointers.
    void Refresh();
};

}  // namespace trackside::engine
