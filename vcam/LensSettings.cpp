/*
 * Describes the lens values for reflection; the near range starts above 0 because a perspective
 * projection breaks down with its near plane at 0.
 */
#include "vcam/LensSettings.h"

#include "engine/Reflect.h"

namespace trackside::vcam {

TRACKSIDE_TYPE(LensSettings, void) {
    t.Field("FieldOfView", &LensSettings::FieldOfView)
        .Doc("vertical field of view, degrees")
        .Range(1, 179);
    t.Field("NearClipPlane", &LensSettings::NearClipPlane)
        .Doc("near clip distance, m")
        .Range(0.01, 1000);
    t.Field("FarClipPlane", &LensSettings::FarClipPlane)
        .Doc("far clip distance, m")
        .Range(1, 100000);
}

}  // namespace trackside::vcam
