#pragma once
// On a dialog: keeps its controls clear of reserved screen space (ReservedSpace: a box advert,
// the bars of a presentation). While a reserved rectangle covers one of the dialog's controls,
// the dialog's content -- its children but those that fill it, such as a backdrop -- moves the
// least distance that clears every reserved rectangle while all of it stays inside the dialog's
// own rectangle, and shrinks as well when no move does. Nothing moves while nothing is covered, and
// the content goes back once the space is free again or the dialog closes.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"

namespace trackside::engine {

class KeepClearOfReserved final : public Behaviour {
    TRACKSIDE_REFLECTED(KeepClearOfReserved)
  public:
    // A dialog opened during a frame shows fitted in that frame's picture.
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Screen pixels kept between a moved control and the reserved space.
    float margin = 8.0f;

  private:
    // Screen pixels x of a control at home go to scale * x + offset.
    struct Placement {
        float scale = 1.0f;
        glm::vec2 offset{0.0f};
    };
    struct Moved {
        Ptr<RectTransform> rect;
        glm::vec2 homeAnchored{0.0f};
        glm::vec3 homeScale{1.0f};
    };

    void Fit();
    // The screen rectangles around the dialog's controls and around all its content, as they
    // lie at home; false for no controls.
    bool HomeBounds(Rect& controls, Rect& content) const;
    Placement Choose(const Rect& controls, const Rect& content, const Rect& area) const;
    void Apply(const Placement& placement);
    void PutBack();
    const Moved* MovedEntry(const RectTransform& rect) const;

    std::vector<Rect> reserved_;
    std::vector<Moved> moved_;
    Placement applied_;
};

}  // namespace trackside::engine
