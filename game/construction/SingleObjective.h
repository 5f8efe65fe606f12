#pragma once
// One objective of a machine's mission: a load and the drop point it belongs at.
#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace trackside {

class Quil_DropPoint;
class Quil_Pickable;

struct SingleObjective {
    TRACKSIDE_RECORD(SingleObjective)
  public:
    engine::Ptr<Quil_Pickable> toPick;
    engine::Ptr<Quil_DropPoint> dropPoint;
};

}  // namespace trackside
