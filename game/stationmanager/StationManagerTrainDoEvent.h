#pragma once
// A marker for objects of station manager trains that scenes can carry; it does nothing itself.
#include "engine/Component.h"

namespace trackside {

class StationManagerTrainDoEvent final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(StationManagerTrainDoEvent)
};

}  // namespace trackside
