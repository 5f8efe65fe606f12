/*
 * Registers a component that has no fields or methods to expose.
 */
#include "game/stationmanager/StationManagerTrainDoEvent.h"

#include "engine/Reflect.h"

namespace trackside {

TRACKSIDE_TYPE(StationManagerTrainDoEvent, engine::Behaviour) {}

}  // namespace trackside
