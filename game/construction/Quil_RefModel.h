#pragma once
// Marks the root of a machine model in the scene; it holds and does nothing.
#include "engine/Component.h"

namespace trackside {

class Quil_RefModel final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(Quil_RefModel)
};

}  // namespace trackside
