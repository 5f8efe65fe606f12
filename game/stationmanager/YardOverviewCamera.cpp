/*
 * Each update reads the camera's pose back into a ground point and a distance, shifts those by
 * touch, then keys and stick, clamps them and writes a new position. The transform alone carries
 * the view between frames, so a position set elsewhere becomes the next starting point. Rotation
 * is only read.
 */
#include "game/stationmanager/YardOverviewCamera.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/Input.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "touch/Touch.h"

namespace trackside {

TRACKSIDE_TYPE(YardOverviewCamera, engine::Behaviour) {
    using Y = YardOverviewCamera;
    t.Field("groundHeight", &Y::groundHeight).Doc("world height of the yard's ground, m");
    t.Field("boundsMin", &Y::boundsMin).Doc("lowest x and z of the point the camera looks at, m");
    t.Field("boundsMax", &Y::boundsMax).Doc("highest x and z of the point the camera looks at, m");
    t.Field("minDistance", &Y::minDistance)
        .Doc("nearest distance to the point looked at, m")
        .Range(1, 10000);
    t.Field("maxDistance", &Y::maxDistance)
        .Doc("farthest distance to the point looked at, m")
        .Range(1, 10000);
    t.Field("keyPanRate", &Y::keyPanRate)
        .Doc("key and stick panning, shares of the distance a second")
        .Range(0, 100);
    t.Field("fieldOfView", &Y::fieldOfView)
        .Doc("vertical field of view of the camera, degrees")
        .Range(1, 179);
}

namespace {

// A view that looks less steeply down than this has no point on the ground to keep.
constexpr float kLeastDownward = 0.05f;

float Held(const engine::Input& in, const char* a, const char* b) {
    return in.GetKey(a) || in.GetKey(b) ? 1.0f : 0.0f;
}

}  // namespace

void YardOverviewCamera::Update() {
    engine::Transform& self = transform();
    const glm::vec3 forward = self.forward();
    // Near level or looking up, the division below would blow up or give a point behind the
    // camera, so the whole update is skipped, input and limits included.
    if (forward.y > -kLeastDownward) return;
    const glm::vec3 position = self.position();
    // From 50 m above the ground with forward.y at -0.5, the distance is 100 m.
    float distance = (position.y - groundHeight) / -forward.y;
    glm::vec3 focus = position + forward * distance;

    // Panning moves the ground point in the camera's heading, whatever its tilt.
    glm::vec3 ahead{forward.x, 0.0f, forward.z};
    // Looking straight down leaves no heading, and normalizing a zero vector would give NaN, so
    // world z stands in.
    ahead = glm::length(ahead) > 0.0f ? glm::normalize(ahead) : glm::vec3{0.0f, 0.0f, 1.0f};
    const glm::vec3 side{ahead.z, 0.0f, -ahead.x};

    world().Service<touch::Touch>().GetFingers(fingers_, true, false);
    if (!fingers_.empty()) {
        const float screenHeight = static_cast<float>(std::max(1, world().device().screen.y));
        // The view's height at the focus, shared among the pixels: 100 m away at 50 degrees it is
        // about 93 m, or 0.093 m a pixel on a 1000-pixel screen.
        const float metresPerPixel =
            2.0f * distance * std::tan(glm::radians(fieldOfView) * 0.5f) / screenHeight;
        const glm::vec2 moved =
            touch::Touch::ScreenCenter(fingers_) - touch::Touch::LastScreenCenter(fingers_);
        // The ground follows the finger.
        focus -= (side * moved.x + ahead * moved.y) * metresPerPixel;
        distance *= touch::Touch::PinchRatio(fingers_);
    }

    const engine::Input& in = world().input();
    const float right =
        Held(in, "D", "Right") - Held(in, "A", "Left") + in.GetPadAxis(engine::PadAxis::LeftX);
    const float up =
        Held(in, "W", "Up") - Held(in, "S", "Down") + in.GetPadAxis(engine::PadAxis::LeftY);
    // Scaling by distance keeps the apparent pace equal at every zoom: rate 0.8 at 100 m gives 80
    // m a second.
    const float step = keyPanRate * distance * world().time().deltaTime;
    focus += (side * right + ahead * up) * step;

    focus.x = std::clamp(focus.x, boundsMin.x, boundsMax.x);
    focus.z = std::clamp(focus.z, boundsMin.y, boundsMax.y);
    // std::clamp needs ordered limits; if maxDistance is the smaller, minDistance wins.
    distance = std::clamp(distance, minDistance, std::max(minDistance, maxDistance));
    self.SetPosition(focus - forward * distance);
}

}  // namespace trackside
