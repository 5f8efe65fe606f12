/*
 * Switches each enabled collider of a load off and on.
 */
#include "game/construction/ReattachColliders.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"

namespace trackside {

void ReattachColliders(engine::GameObject& load) {
    for (engine::Collider* collider : load.GetComponents<engine::Collider>()) {
        // Skipped, or a disabled collider would end up enabled.
        if (!collider->enabled()) continue;
        collider->SetEnabled(false);
        collider->SetEnabled(true);
    }
}

}  // namespace trackside
