/*
 * Hides a drop point's marker after the base class has handled the dropped load.
 */
#include "game/construction/CloseChildMeshDrop.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/graphics/MeshRenderer.h"

namespace trackside {

TRACKSIDE_TYPE(CloseChildMeshDrop, Quil_DropPoint) {}

void CloseChildMeshDrop::OnDrop(engine::GameObject* load) {
    Quil_DropPoint::OnDrop(load);
    // The marker must be the first child; without a child or a renderer nothing is hidden.
    if (engine::Transform* marker = transform().GetChild(0))
        if (auto* renderer = marker->gameObject().GetComponent<engine::MeshRenderer>())
            renderer->SetEnabled(false);
}

}  // namespace trackside
