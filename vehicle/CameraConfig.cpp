/*
 * Describes the car camera's two distances for reflection; CarCamera::ApplyConfig copies them, so
 * later changes need another call.
 */
#include "vehicle/CameraConfig.h"

#include "engine/Reflect.h"

namespace trackside::vehicle {

TRACKSIDE_TYPE(CameraConfig, void) {
    t.Field("thirdPersonDistance", &CameraConfig::thirdPersonDistance)
        .Doc("car camera distance behind the car, m")
        .Range(0, 100);
    t.Field("thirdPersonHeight", &CameraConfig::thirdPersonHeight)
        .Doc("car camera height above the car, m")
        .Range(-50, 100);
}

}  // namespace trackside::vehicle
