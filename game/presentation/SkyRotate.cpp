/*
 * Turns the object at a steady rate.
 */
#include "game/presentation/SkyRotate.h"

#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace trackside {

TRACKSIDE_TYPE(SkyRotate, engine::Behaviour) {
    t.Field("speed", &SkyRotate::speed)
        .Doc("turn about the local Z axis, degrees per second")
        .Range(-360, 360);
}

void SkyRotate::Update() {
    // Scaling by frame time keeps the rate independent of frame rate: speed 2 over 0.5 s turns 1
    // degree.
    transform().Rotate(glm::vec3(0.0f, 0.0f, world().time().deltaTime * speed));
}

}  // namespace trackside
