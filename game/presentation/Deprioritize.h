#pragma once
// A camera that took the view for a moment (an arrival, a crossing) gives it back after a delay
// by lowering its priority; it never picks the next camera.
#include "engine/Component.h"

namespace trackside {

// Lets a camera that took over the view hand it back: the virtual camera on this object drops
// to priority 0 a while after it started.
class Deprioritize final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(Deprioritize)
  public:
    void Start() override;

    // Game seconds.
    void LowerPriorityInTime(float afterTime);
    void Deprio();

    float delayTime = 4.0f;
};

}  // namespace trackside
