#pragma once
// A load's colliders join the physics where the load now hangs: after a load is parented to a
// tool on a machine's body (or taken off it again), the physics still holds its colliders as
// they were registered, so they are registered afresh.
namespace trackside {

namespace engine {
class GameObject;
}

void ReattachColliders(engine::GameObject& load);

}  // namespace trackside
