/*
 * Turns a finger pinch into a car camera distance once per LateUpdate. The ratio scales the stored
 * zoom, the result is clamped, and a changed value is stored and written to the camera with a
 * matching height. The stored zoom, not the camera's own distance, is the base of the next pinch.
 */
#include "game/road/VehicleCamZoom.h"

#include <algorithm>

#include "engine/Reflect.h"
#include "engine/World.h"
#include "touch/Touch.h"
#include "vehicle/CarCamera.h"

namespace trackside {

TRACKSIDE_TYPE(VehicleCamZoom, engine::Behaviour) {
    t.Field("zoomInnerRange", &VehicleCamZoom::zoomInnerRange)
        .Doc("nearest car camera distance, metres")
        .Range(0, 100);
    t.Field("zoomOuterRange", &VehicleCamZoom::zoomOuterRange)
        .Doc("farthest car camera distance, metres")
        .Range(0, 200);
    t.Field("heightFactor", &VehicleCamZoom::heightFactor)
        .Doc("car camera height per metre of distance")
        .Range(0, 5);
    t.Field("carCamera", &VehicleCamZoom::carCamera)
        .Doc("the car follow camera to drive")
        .Required();
}

void VehicleCamZoom::LateUpdate() {
    world().Service<touch::Touch>().GetFingers(fingers_, true, false, 2);
    const float ratio = touch::Touch::PinchRatio(fingers_);
    // The upper bound is never below the lower one, as std::clamp requires. With the defaults, the
    // initial 0 becomes 5 (height 1.75), 8 at ratio 1.5 becomes 12, and 12 at 1.5 is held at 14.
    const float zoom = std::clamp(currentMidRagRad * ratio, zoomInnerRange,
                                  std::max(zoomInnerRange, zoomOuterRange));
    // Only a new zoom moves the camera: a distance set since, such as a hitched trailer's
    // camera configuration, holds until the player pinches.
    if (zoom == currentMidRagRad) return;
    currentMidRagRad = zoom;
    if (vehicle::CarCamera* camera = carCamera.Get()) {
        camera->thirdPersonDistance = currentMidRagRad;
        camera->thirdPersonHeight = currentMidRagRad * heightFactor;
    }
}

}  // namespace trackside
