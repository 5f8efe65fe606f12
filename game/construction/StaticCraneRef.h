#pragma once
// The tower crane model the static crane controller operates: the slewing part, the trolley on
// the jib, the rope whose local scale y is its length, the hook at the rope's end, limits and
// speeds, the operator camera, the guide line and the hook's socket.
//
// The trolley's own y axis points along its parent's z axis: operation moves it along its own
// y while the limits and the reset read its local position z. The hook hangs at the rope's end
// (the rope object's local point (0, -1, 0)), placed there after every frame's updates, and the
// rope's line, when set, is drawn from the rope's top to the hook.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/Component.h"

namespace trackside {

namespace engine {
class LineRenderer;
}
namespace vcam {
class VirtualCamera;
}

class HookPickup;
class LineRendererArrow;

class StaticCraneRef final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(StaticCraneRef)
  public:
    void Awake() override;
    void LateUpdate() override;

    engine::Ptr<engine::Transform> rotationBody;
    engine::Ptr<engine::Transform> slidingBody;
    engine::Ptr<engine::Transform> rope;
    engine::Ptr<engine::Transform> hook;
    float rotationSpeed = 30.0f;
    float slidingSpeed = 15.0f;
    float ropeMovementSpeed = 1.0f;
    float slidingBodyFarLimit = 78.0f;
    float slidingBodyNearLimit = -35.0f;
    float ropeUpLimit = 0.3f;
    float ropeDownLimit = 4.5f;
    engine::Ptr<vcam::VirtualCamera> toUseCamera;
    engine::Ptr<LineRendererArrow> rendererArrow;
    engine::Ptr<HookPickup> hookPickup;
    engine::Ptr<engine::LineRenderer> ropeLine;

    // Every moving part and the camera are set.
    bool IsComplete() const;
};

}  // namespace trackside
