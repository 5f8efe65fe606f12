#pragma once
// A drop point whose visible target marker (the mesh of its first child) goes away once a load
// is dropped.
#include "game/construction/Quil_DropPoint.h"

namespace trackside {

class CloseChildMeshDrop : public Quil_DropPoint {
    TRACKSIDE_REFLECTED(CloseChildMeshDrop)
  public:
    void OnDrop(engine::GameObject* load) override;
};

}  // namespace trackside
