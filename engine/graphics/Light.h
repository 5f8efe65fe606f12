#pragma once
// A light as data. The first enabled directional light is the sun: it lights the scene along
// its object's forward (+Z) and casts the shadows. Point lights light what lies within range
// of their object, fading to nothing at the range.
#include <glm/vec4.hpp>

#include "engine/Component.h"

namespace trackside::engine {

enum class LightType { Directional, Point };

class Light final : public Component {
    TRACKSIDE_REFLECTED(Light)
  public:
    bool IsEnableable() const override { return true; }

    LightType type = LightType::Directional;
    glm::vec4 color{1.0f};
    float intensity = 1.0f;
    float range = 10.0f;  // point lights, metres
};

}  // namespace trackside::engine
