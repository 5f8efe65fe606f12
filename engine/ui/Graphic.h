#pragma once
// Something a canvas draws in its object's rectangle (Image, Text). Enabled graphics that are
// raycast targets take pointers, even when fully transparent.
#include <glm/vec4.hpp>

#include "engine/Component.h"

namespace trackside::engine {

class Graphic : public Component {
    TRACKSIDE_REFLECTED(Graphic)
  public:
    bool IsEnableable() const override { return true; }

    glm::vec4 color{1.0f};
    bool raycastTarget = true;
    // Multiplied into the colour when drawn: the state colours of a control, a toggle's mark
    // fading out. Controls set it; it is not saved.
    glm::vec4 tint{1.0f};

  protected:
    Graphic() = default;
};

}  // namespace trackside::engine
