#pragma once
// The virtual camera layer: cameras that compete by priority for the scene camera. The brain
// (CameraBrain) makes the enabled one of highest priority live and drives the scene camera.
#include "engine/Component.h"
#include "engine/Transform.h"

namespace trackside::vcam {

struct LensSettings {
    TRACKSIDE_RECORD(LensSettings)
public:
    float FieldOfView = 60.0f;
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000.0f;
};

class VirtualCamera : public engine::Behaviour {
    TRACKSIDE_REFLECTED(VirtualCamera)
public:
    int Priority() const { return priority; }
    void SetPriority(int value);

    int priority = 10;
    engine::Ptr<engine::Transform> follow;
    engine::Ptr<engine::Transform> lookAt;
    LensSettings lens;
};

}  // namespace trackside::vcam
