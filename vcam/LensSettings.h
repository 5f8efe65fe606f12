#pragma once
// The lens a virtual camera gives the scene camera while it is live.
#include "engine/TypeInfo.h"

namespace trackside::vcam {

struct LensSettings {
    TRACKSIDE_RECORD(LensSettings)
  public:
    float FieldOfView = 60.0f;  // vertical, degrees
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000.0f;
};

}  // namespace trackside::vcam
