/*
 * Spins its object about the y axis a little on each update.
 */
#include "game/flow/GarageTurntable.h"

#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace trackside {

TRACKSIDE_TYPE(GarageTurntable, engine::Behaviour) {
    t.Field("speed", &GarageTurntable::speed)
        .Doc("garage display's turn about its vertical axis, degrees per second")
        .Range(-720, 720);
}

void GarageTurntable::Update() {
    // Scaled by frame time: at speed 12, a 0.5 second frame turns 6 degrees.
    transform().Rotate(glm::vec3(0.0f, world().time().deltaTime * speed, 0.0f));
}

}  // namespace trackside
