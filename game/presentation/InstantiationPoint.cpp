/*
 * Registers the marker type, with no fields or methods.
 */
#include "game/presentation/InstantiationPoint.h"

#include "engine/Reflect.h"

namespace trackside {

TRACKSIDE_TYPE(InstantiationPoint, engine::Behaviour) {}

}  // namespace trackside
