#pragma once
#include "engine/Component.h"

namespace trackside {

// One career level of the game scene. The level controller opens exactly one per scene load.
class Level : public engine::Behaviour {
    TRACKSIDE_REFLECTED(Level)
public:
    // True while this level is the open one.
    bool currentLevel = false;
};

}  // namespace trackside
