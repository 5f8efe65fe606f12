#pragma once
// Camera shake on demand, from a noise profile in the scene; it never moves the camera itself.
#include "engine/Component.h"

namespace trackside {

namespace vcam {
class NoiseProfile;
}

// Starts shaking the virtual camera on this object with a noise profile.
class CameraNoiseEnabler final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(CameraNoiseEnabler)
  public:
    void StartNoise();

    engine::Ptr<vcam::NoiseProfile> settings;
};

}  // namespace trackside
