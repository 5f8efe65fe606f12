/*
 * Registers the pair of load and drop point as a plain record, with void in place of a base type.
 */
#include "game/construction/SingleObjective.h"

#include "engine/Reflect.h"
#include "game/construction/Quil_DropPoint.h"
#include "game/construction/Quil_Pickable.h"

namespace trackside {

TRACKSIDE_TYPE(SingleObjective, void) {
    t.Field("toPick", &SingleObjective::toPick).Doc("the load to deliver").Required();
    t.Field("dropPoint", &SingleObjective::dropPoint)
        .Doc("where the load must be dropped")
        .Required();
}

}  // namespace trackside
