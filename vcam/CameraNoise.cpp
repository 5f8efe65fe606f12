/*
 * Advances a noise clock of its own and lays the profile's offsets on a camera state that the
 * caller has already filled.
 */
#include "vcam/CameraNoise.h"

#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "vcam/CameraState.h"
#include "vcam/NoiseProfile.h"

namespace trackside::vcam {

TRACKSIDE_TYPE(CameraNoise, void) {
    t.Field("profile", &CameraNoise::profile).Doc("the shake profile; empty: no shake");
    t.Field("amplitudeGain", &CameraNoise::amplitudeGain)
        .Doc("scales the profile's amplitudes")
        .Range(0, 100);
    t.Field("frequencyGain", &CameraNoise::frequencyGain)
        .Doc("scales the pace of noise time")
        .Range(0, 100);
}

void CameraNoise::Apply(CameraState& state, float deltaTime) {
    const NoiseProfile* p = profile.Get();
    if (!p) return;
    time_ += static_cast<double>(deltaTime) * frequencyGain;
    // The shift is turned by the rotation as it stands before the shake, so it must come before
    // the next line changes that rotation.
    state.position += state.rotation * (p->PositionOffset(time_) * amplitudeGain);
    state.rotation = state.rotation * engine::EulerToQuat(p->RotationOffset(time_) * amplitudeGain);
}

}  // namespace trackside::vcam
