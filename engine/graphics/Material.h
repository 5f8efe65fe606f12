#pragma once
// A surface look as data: a colour, an optional procedural pattern in place of a texture
// (scaled and offset over the mesh's texture coordinates) and whether it is see-through.
// Renderers share materials; MeshRenderer::OwnMaterial gives one renderer its own copy.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/Asset.h"

namespace trackside::engine {

// Terrain: the colour as grass on level ground, turning to dirt and then rock as the ground
// gets steeper, broken up by noise.
enum class MaterialPattern { None, Checker, Stripes, Noise, Terrain };

class Material final : public Asset {
    TRACKSIDE_REFLECTED(Material)
  public:
    // Takes every look value of `other`; the name stays.
    void CopyFrom(const Material& other);

    glm::vec4 color{1.0f};
    MaterialPattern pattern = MaterialPattern::None;
    glm::vec2 textureScale{1.0f};
    glm::vec2 textureOffset{0.0f};
    // Drawn blended with colour alpha, after the opaque scene; otherwise alpha is ignored.
    bool transparent = false;
};

}  // namespace trackside::engine
