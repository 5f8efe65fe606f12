#pragma once
// Where a load must be dropped. The first load dropped here takes the place: the drop point's
// tag becomes "Untagged", so no further load counts here.
#include "engine/Callbacks.h"
#include "engine/Component.h"

namespace trackside {

class Quil_DropPoint : public engine::Behaviour {
    TRACKSIDE_REFLECTED(Quil_DropPoint)
  public:
    virtual void OnDrop(engine::GameObject* load);

    engine::CallbackList onDrop;
};

}  // namespace trackside
