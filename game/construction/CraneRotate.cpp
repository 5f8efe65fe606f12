/*
 * Turns its object by speed times the frame time, which keeps the rate independent of the frame
 * rate: 90 degrees/s over 0.02 s adds 1.8 degrees.
 */
#include "game/construction/CraneRotate.h"

#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace trackside {

TRACKSIDE_TYPE(CraneRotate, engine::Behaviour) {
    t.Field("speed", &CraneRotate::speed)
        .Doc("turn rate about the local y axis, degrees/s (negative turns the other way)")
        .Range(-720, 720);
}

void CraneRotate::Update() {
    transform().Rotate({0.0f, world().time().deltaTime * speed, 0.0f});
}

}  // namespace trackside
