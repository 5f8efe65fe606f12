#pragma once
// The one rule for zooming an orbit camera, shared by the pinch zoom and the zoom limits'
// starting zoom.
namespace trackside::vcam {
class FreeLookCamera;
}

namespace trackside {

// Zooming an orbit camera writes one value to the top orbit's height and the middle and
// bottom orbits' radii.
void SetOrbitZoom(vcam::FreeLookCamera& camera, float zoom);

}  // namespace trackside
