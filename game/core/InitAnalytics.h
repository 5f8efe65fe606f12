#pragma once
// Starts the analytics client from the first scene; it sends no events itself.
#include "engine/Component.h"

namespace trackside {

// Starts the analytics client before its first frame; sits in the first scene.
class InitAnalytics final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(InitAnalytics)
  public:
    void Start() override;
};

}  // namespace trackside
