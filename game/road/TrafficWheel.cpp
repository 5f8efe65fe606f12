/*
 * Turns its object by a fixed step per Update; at the default 10 degrees a full turn takes 36
 * frames.
 */
#include "game/road/TrafficWheel.h"

#include "engine/Reflect.h"
#include "engine/Transform.h"

namespace trackside {

TRACKSIDE_TYPE(TrafficWheel, engine::Behaviour) {
    t.Field("speed", &TrafficWheel::speed).Doc("degrees per frame about the local x-axis");
}

void TrafficWheel::Update() {
    transform().Rotate(glm::vec3(speed, 0.0f, 0.0f));
}

}  // namespace trackside
