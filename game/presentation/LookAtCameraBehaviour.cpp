#include "game/presentation/LookAtCameraBehaviour.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"

namespace trackside {

TRACKSIDE_TYPE(LookAtCameraBehaviour, engine::Behaviour) {
    t.Field("cameraLookAt", &LookAtCameraBehaviour::cameraLookAt)
        .Doc("the camera object faced about the vertical; empty: holds still");
}

void LookAtCameraBehaviour::LateUpdate() {
    auto* cam = cameraLookAt.Get();
    if (!cam) return;
    engine::Transform& self = transform();
    const glm::vec3 own = self.position();
    const glm::vec3 seen = cam->transform().position();
    const glm::vec3 point(seen.x, own.y, seen.z);
    const glm::vec3 toPoint = point - own;
    // With the camera straight overhead there is no heading to face; keep the last one.
    if (glm::dot(toPoint, toPoint) < 1e-8f) return;
    self.LookAt(point);
}

}  // namespace trackside
