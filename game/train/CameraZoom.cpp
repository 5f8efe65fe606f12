/*
 * Writes the zoom into the three orbits as given, unclamped, so callers must bound it.
 */
#include "game/train/CameraZoom.h"

#include "vcam/FreeLookCamera.h"

namespace trackside {

void SetOrbitZoom(vcam::FreeLookCamera& camera, float zoom) {
    camera.topOrbit.height = zoom;
    camera.middleOrbit.radius = zoom;
    camera.bottomOrbit.radius = zoom;
}

}  // namespace trackside
