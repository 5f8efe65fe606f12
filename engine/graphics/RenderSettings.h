#pragma once
// The look of a scene around its objects: the sky, the ambient light and the fog. The renderer
// uses the first active one in the scene (defaults when there is none); game code that changes
// "the scene's sky box" finds it with FindFirstObjectOfType.
//
// The sky runs from the sky box material's colour overhead to the fog colour at the horizon
// (with fog off too, so that the two always meet); a Noise pattern on the sky box draws
// clouds, scaled by its textureScale and drifting with its textureOffset.
#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/graphics/Material.h"

namespace trackside::engine {

class RenderSettings final : public Component {
    TRACKSIDE_REFLECTED(RenderSettings)
  public:
    // Empty: a clear blue sky.
    Ptr<Material> skybox;
    glm::vec4 ambientColor{0.42f, 0.45f, 0.5f, 1.0f};
    bool fog = true;
    glm::vec4 fogColor{0.78f, 0.86f, 0.93f, 1.0f};
    // Linear fog, metres from the camera; the end never lies beyond the camera's far plane.
    float fogStartDistance = 60.0f;
    float fogEndDistance = 400.0f;
};

}  // namespace trackside::engine
