#pragma once
// How far behind and how high above its car the car camera sits.
#include "engine/TypeInfo.h"

namespace trackside::vehicle {

struct CameraConfig {
    TRACKSIDE_RECORD(CameraConfig)
  public:
    float thirdPersonDistance = 8.0f;
    float thirdPersonHeight = 3.0f;
};

}  // namespace trackside::vehicle
