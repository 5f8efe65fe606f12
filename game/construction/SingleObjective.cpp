#include "game/construction/SingleObjective.h"

#include "engine/Reflect.h"
#include "game/construction/Quil_DropPoint.h"
#include "game/construction/Quil_Pickable.h"

namespace trackside {

TRACKSIDE_TYPE(SingleObjective, void) {
    t.Field("toPick", &SingleObjective::toPick);
    t.Field("dropPoint", &SingleObjective::dropPoint);
}

}  // namespace trackside
