/*
 * Registers the marker type without fields or methods of its own.
 */
#include "game/construction/Quil_RefModel.h"

#include "engine/Reflect.h"

namespace trackside {

TRACKSIDE_TYPE(Quil_RefModel, engine::Behaviour) {}

}  // namespace trackside
