#pragma once
// Points an object at a target after all movement of the frame; without a target it stays put.
#include "engine/Component.h"
#include "engine/Transform.h"

namespace trackside {

// Faces a target every frame, after everything else has moved.
class SimpleLookAt final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(SimpleLookAt)
  public:
    void Start() override;
    void LateUpdate() override;

    engine::Ptr<engine::Transform> lookAtTarget;
};

}  // namespace trackside
