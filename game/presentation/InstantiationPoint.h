#pragma once
// A named place in a level for other behaviours to read; it does nothing by itself.
#include "engine/Component.h"

namespace trackside {

// Marks a place (a level's start, for one) that other behaviours read the transform of.
class InstantiationPoint final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(InstantiationPoint)
};

}  // namespace trackside
