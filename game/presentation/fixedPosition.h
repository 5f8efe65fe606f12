#pragma once
// Follows another object's position but not its turn (shadows, markers); the name's spelling is
// kept for scene files.
#include "engine/Component.h"

namespace trackside {

// Keeps this object at another object's position without taking its rotation.
class fixedPosition final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(fixedPosition)
  public:
    void Start() override;
    void Update() override;

    engine::Ptr<engine::GameObject> toFollowObject;
};

}  // namespace trackside
