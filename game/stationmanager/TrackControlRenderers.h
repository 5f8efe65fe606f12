#pragma once
// The renderers a tappable track control colours to show its state: gathered from an object
// and everything below it, each with its own material copy when asked, so that colouring one
// control leaves the others of the same material alone.
#include <glm/vec4.hpp>
#include <vector>

#include "engine/Object.h"

namespace trackside {

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

void CollectRenderers(engine::GameObject* root, bool cloneMaterials,
                      std::vector<engine::Ptr<engine::MeshRenderer>>& out);
void Colour(const std::vector<engine::Ptr<engine::MeshRenderer>>& renderers,
            const glm::vec4& colour);

}  // namespace trackside
