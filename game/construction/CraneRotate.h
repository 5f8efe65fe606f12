#pragma once
// Turns its object about its local y axis at a steady speed (a crane's beacon, a fan).
#include "engine/Component.h"

namespace trackside {

class CraneRotate final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(CraneRotate)
  public:
    void Update() override;

    // Degrees per second.
    float speed = 0.0f;
};

}  // namespace trackside
