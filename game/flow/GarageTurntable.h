#pragma once
// The slow turn of a garage display so the player sees the train from every side; it moves only
// its own object.
#include "engine/Component.h"

namespace trackside {

// Turns a garage display (the vehicle standing on it) slowly about the vertical.
class GarageTurntable final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(GarageTurntable)
  public:
    void Update() override;

    float speed = 12.0f;  // degrees per second
};

}  // namespace trackside
