#pragma once
// The noise stage of a virtual camera: shakes what the camera shows by its profile, scaled by
// the two gains. Without a profile it does nothing. Noise never moves the camera's own object.
#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace trackside::vcam {

class NoiseProfile;
struct CameraState;

struct CameraNoise {
    TRACKSIDE_RECORD(CameraNoise)
  public:
    // Advances noise time by deltaTime × frequencyGain and shakes `state`.
    void Apply(CameraState& state, float deltaTime);

    engine::Ptr<NoiseProfile> profile;
    float amplitudeGain = 1.0f;
    // Scales the pace of noise time, so changing it never jumps the shake.
    float frequencyGain = 1.0f;

  private:
    double time_ = 0.0;
};

}  // namespace trackside::vcam
