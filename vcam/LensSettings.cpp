#include "vcam/LensSettings.h"

#include "engine/Reflect.h"

namespace trackside::vcam {

TRACKSIDE_TYPE(LensSettings, void) {
    t.Field("FieldOfView", &LensSettings::FieldOfView);
    t.Field("NearClipPlane", &LensSettings::NearClipPlane);
    t.Field("FarClipPlane", &LensSettings::FarClipPlane);
}

}  // namespace trackside::vcam
