#pragma once
// A crane's drop point on a train wagon; its marker goes away like any closing drop point's.
#include "game/construction/CloseChildMeshDrop.h"

namespace trackside {

class CraneTrainDropPoint final : public CloseChildMeshDrop {
    TRACKSIDE_REFLECTED(CraneTrainDropPoint)
};

}  // namespace trackside
