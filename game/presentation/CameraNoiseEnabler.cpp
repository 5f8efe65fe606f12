/*
 * Starts a camera shake by giving the noise profile in settings to the virtual camera on the same
 * object.
 */
#include "game/presentation/CameraNoiseEnabler.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "vcam/NoiseProfile.h"
#include "vcam/VirtualCamera.h"

namespace trackside {

TRACKSIDE_TYPE(CameraNoiseEnabler, engine::Behaviour) {
    t.Field("settings", &CameraNoiseEnabler::settings)
        .Doc("the shake profile StartNoise gives this object's virtual camera")
        .Required();
    t.Method("StartNoise", &CameraNoiseEnabler::StartNoise);
}

void CameraNoiseEnabler::StartNoise() {
    auto* cam = gameObject().GetComponent<vcam::VirtualCamera>();
    if (!cam) {
        engine::Log::Info("CameraNoiseEnabler: no virtual camera on " + gameObject().GetName());
        return;
    }
    // An empty settings is assigned as well, which leaves the camera with no profile.
    cam->noise.profile = settings;
}

}  // namespace trackside
