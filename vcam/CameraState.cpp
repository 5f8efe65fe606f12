/*
 * Mixes two camera states part by part, positions and lens values in a straight line and rotations
 * by slerp; halfway between fields of view of 60 and 40 gives 50.
 */
#include "vcam/CameraState.h"

namespace trackside::vcam {

CameraState BlendStates(const CameraState& from, const CameraState& to, float t) {
    CameraState out;
    out.position = glm::mix(from.position, to.position, t);
    out.rotation = glm::normalize(glm::slerp(from.rotation, to.rotation, t));
    out.lens.FieldOfView = glm::mix(from.lens.FieldOfView, to.lens.FieldOfView, t);
    out.lens.NearClipPlane = glm::mix(from.lens.NearClipPlane, to.lens.NearClipPlane, t);
    out.lens.FarClipPlane = glm::mix(from.lens.FarClipPlane, to.lens.FarClipPlane, t);
    return out;
}

}  // namespace trackside::vcam
