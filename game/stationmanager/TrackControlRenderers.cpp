/*
 * Gathers the mesh renderers of an object tree and colours them as a group. Callers collect once
 * and colour the same list on each change of state.
 */
#include "game/stationmanager/TrackControlRenderers.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/graphics/MeshRenderer.h"

namespace trackside {

void CollectRenderers(engine::GameObject* root, bool cloneMaterials,
                      std::vector<engine::Ptr<engine::MeshRenderer>>& out) {
    // A null root adds nothing. Results are appended to out, which is not cleared, and that is
    // what lets the recursion share one list.
    if (!root) return;
    for (engine::MeshRenderer* renderer : root->GetComponents<engine::MeshRenderer>()) {
        if (cloneMaterials) renderer->OwnMaterial();
        out.push_back(renderer);
    }
    for (engine::Transform* child : root->transform().Children())
        CollectRenderers(&child->gameObject(), cloneMaterials, out);
}

void Colour(const std::vector<engine::Ptr<engine::MeshRenderer>>& renderers,
            const glm::vec4& colour) {
    for (const auto& entry : renderers) {
        engine::MeshRenderer* renderer = entry.Get();
        // Renderers can disappear after they were collected; their entries are skipped.
        if (!renderer) continue;
        // Without copies of its own the renderer colours the material it shares.
        engine::Material* material = renderer->material.Get();
        (material ? *material : renderer->OwnMaterial()).color = colour;
    }
}

}  // namespace trackside
