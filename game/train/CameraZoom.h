#pragma once
namespace trackside::vcam {
class FreeLookCamera;
}

namespace trackside {

// Zooming an orbit camera writes one value to the top orbit's height and the middle and
// bottom orbits' radii.
void SetOrbitZoom(vcam::FreeLookCamera& camera, float zoom);

}  // namespace trackside
