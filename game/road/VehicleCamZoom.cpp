#include "game/road/VehicleCamZoom.h"

#include <algorithm>

#include "engine/Reflect.h"
#include "engine/World.h"
#include "touch/Touch.h"
#include "vehicle/CarCamera.h"

namespace trackside {

TRACKSIDE_TYPE(VehicleCamZoom, engine::Behaviour) {
    t.Field("zoomInnerRange", &VehicleCamZoom::zoomInnerRange);
    t.Field("zoomOuterRange", &VehicleCamZoom::zoomOuterRange);
    t.Field("heightFactor", &VehicleCamZoom::heightFactor);
    t.Field("carCamera", &VehicleCamZoom::carCamera);
}

void VehicleCamZoom::LateUpdate() {
    world().Service<touch::Touch>().GetFingers(fingers_, true, false, 2);
    const float ratio = touch::Touch::PinchRatio(fingers_);
    currentMidRagRad = std::clamp(currentMidRagRad * ratio, zoomInnerRange, std::max(zoomInnerRange, zoomOuterRange));
    if (vehicle::CarCamera* camera = carCamera.Get()) {
        camera->thirdPersonDistance = currentMidRagRad;
        camera->thirdPersonHeight = currentMidRagRad * heightFactor;
    }
}

}  // namespace trackside
