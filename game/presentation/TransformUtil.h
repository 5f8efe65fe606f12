#pragma once
// Puts an object onto another's pose from scene callbacks, for levels that place props as they
// open.
#include "engine/Component.h"
#include "engine/Transform.h"

namespace trackside {

// Moves its object onto another transform's world pose, from a callback list.
class TransformUtil final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(TransformUtil)
  public:
    void SetPositionAndRotation(engine::Transform* targetPosition);
};

}  // namespace trackside
