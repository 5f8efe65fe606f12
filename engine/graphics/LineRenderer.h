#pragma once
// A line through points drawn as a flat band of `width` metres that faces the camera: guide
// lines, a crane's rope. The points are in world space, or in the object's frame when
// useWorldSpace is off. Fewer than two points draw nothing.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/Component.h"

namespace trackside::engine {

class LineRenderer final : public Component {
    TRACKSIDE_REFLECTED(LineRenderer)
  public:
    bool IsEnableable() const override { return true; }

    std::vector<glm::vec3> positions;
    float width = 0.1f;
    glm::vec4 color{1.0f};
    bool useWorldSpace = true;
};

}  // namespace trackside::engine
