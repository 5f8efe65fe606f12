#pragma once
// Screen space that something drawn over the game takes (a box advert, the bars of a
// presentation): the rectangle of the UI object it sits on, while that object shows (active,
// enabled, on canvases that are enabled). Dialogs keep their controls clear of it
// (KeepClearOfReserved). Full-width banner strips reserve theirs through DeviceInfo instead,
// and every canvas keeps clear of those.
#include <vector>

#include "engine/Component.h"
#include "engine/ui/RectTransform.h"

namespace trackside::engine {

class ReservedSpace final : public Behaviour {
    TRACKSIDE_REFLECTED(ReservedSpace)
  public:
    void OnEnable() override;
    void OnDisable() override;

    // Whether it shows now, and its screen rectangle (pixels) when it does.
    bool Shows() const;
    Rect ScreenRect() const;
};

// The reserved spaces of a world (world.Service<ReservedSpaces>()).
class ReservedSpaces {
  public:
    explicit ReservedSpaces(World&) {}
    // The rectangles of the spaces that show, into `out` (cleared first).
    void ShownRects(std::vector<Rect>& out) const;

  private:
    friend class ReservedSpace;
    std::vector<const ReservedSpace*> spaces_;
};

}  // namespace trackside::engine
