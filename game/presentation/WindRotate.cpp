/*
 * Turns its object about X by 200 degrees per second scaled by frame time: a 0.02 s frame adds 4
 * degrees.
 */
#include "game/presentation/WindRotate.h"

#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace trackside {

TRACKSIDE_TYPE(WindRotate, engine::Behaviour) {}

namespace {
constexpr float kDegreesPerSecond = 200.0f;
}

void WindRotate::Update() {
    transform().Rotate(glm::vec3(world().time().deltaTime * kDegreesPerSecond, 0.0f, 0.0f));
}

}  // namespace trackside
