#include "vehicle/CameraConfig.h"

#include "engine/Reflect.h"

namespace trackside::vehicle {

TRACKSIDE_TYPE(CameraConfig, void) {
    t.Field("thirdPersonDistance", &CameraConfig::thirdPersonDistance);
    t.Field("thirdPersonHeight", &CameraConfig::thirdPersonHeight);
}

}  // namespace trackside::vehicle
