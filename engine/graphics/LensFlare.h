#pragma once
// A lamp's glow: a soft sprite at its object's position, as bright and as large as
// `brightness` says (0 shows nothing; tweens drive it to blink lamps). Scenery in front of
// the lamp hides it.
#include <glm/vec4.hpp>

#include "engine/Component.h"

namespace trackside::engine {

class LensFlare final : public Component {
    TRACKSIDE_REFLECTED(LensFlare)
  public:
    bool IsEnableable() const override { return true; }

    float brightness = 1.0f;
    glm::vec4 color{1.0f};
};

}  // namespace trackside::engine
