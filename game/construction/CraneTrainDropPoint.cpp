/*
 * Registers a reflected type of its own while inheriting all its drop behaviour.
 */
#include "game/construction/CraneTrainDropPoint.h"

#include "engine/Reflect.h"

namespace trackside {

TRACKSIDE_TYPE(CraneTrainDropPoint, CloseChildMeshDrop) {}

}  // namespace trackside
