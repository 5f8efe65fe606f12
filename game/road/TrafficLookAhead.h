#pragma once
// What the ray-driven traffic vehicles share: the look-ahead rays, the wheel spin from the
// distance travelled and the speed steps. Speed steps are amounts per 1/60 s of game time, so a
// vehicle brakes the same at any frame rate. Nothing here allocates.
#include <cstdint>
#include <glm/vec3.hpp>
#include <span>

#include "engine/Object.h"

namespace trackside {

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

struct TrafficLookAhead {
    // The frame length the design's per-frame speed steps were tuned for.
    static constexpr float kStepFrameTime = 1.0f / 60.0f;

    // One ray per point along its own forward; every ray is cast. Colliders `self` carries
    // are passed through, and so are triggers: red-light stop lines are triggers on the
    // detected layers.
    static bool SeesObstacle(std::span<const engine::Ptr<engine::Transform>> rayPoints,
                             float distance, uint32_t layers, const engine::Rigidbody* self);
    // Turns every wheel by distance x degreesPerUnit (per local axis) and remembers where the
    // vehicle now is.
    static void SpinWheels(std::span<const engine::Ptr<engine::Transform>> wheels,
                           const glm::vec3& position, glm::vec3& lastPosition,
                           const glm::vec3& degreesPerUnit);
    // The step scaled to this frame's share of 1/60 s.
    static float Step(float amountPerStepFrame, float deltaTime) {
        return amountPerStepFrame * deltaTime / kStepFrameTime;
    }
};

}  // namespace trackside
