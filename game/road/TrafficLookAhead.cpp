/*
 * Offers stateless helpers that cast rays ahead of a vehicle and turn its wheels. The caller owns
 * the ray points, the wheels and the last position, which SpinWheels updates through its
 * reference.
 */
#include "game/road/TrafficLookAhead.h"

#include <glm/geometric.hpp>

#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/PhysicsScene.h"

namespace trackside {

bool TrafficLookAhead::SeesObstacle(std::span<const engine::Ptr<engine::Transform>> rayPoints,
                                    float distance, uint32_t layers,
                                    const engine::Rigidbody* self) {
    const engine::PhysicsScene& physics = engine::World::Current().Service<engine::PhysicsScene>();
    // With no ray points, or just empty ones, the way counts as clear.
    bool hit = false;
    for (const engine::Ptr<engine::Transform>& point : rayPoints) {
        const engine::Transform* origin = point.Get();
        if (!origin) continue;
        if (physics.Raycast(origin->position(), origin->forward(), distance, layers, true, self))
            hit = true;
    }
    return hit;
}

void TrafficLookAhead::SpinWheels(std::span<const engine::Ptr<engine::Transform>> wheels,
                                  const glm::vec3& position, glm::vec3& lastPosition,
                                  const glm::vec3& degreesPerUnit) {
    if (position == lastPosition) return;
    // The distance has no sign, so reversing turns the wheels the same way as driving forward.
    // Moving 0.5 units at 100 degrees per unit about x turns them by 50 degrees.
    const float travelled = glm::distance(position, lastPosition);
    for (const engine::Ptr<engine::Transform>& wheel : wheels)
        if (engine::Transform* w = wheel.Get()) w->Rotate(travelled * degreesPerUnit);
    lastPosition = position;
}

}  // namespace trackside
