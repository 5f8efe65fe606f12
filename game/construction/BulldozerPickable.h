#pragma once
// A load the bulldozer carries in its bucket: one mesh shows it carried, another lying.
#include "game/construction/Quil_Pickable.h"

namespace trackside {

class BulldozerPickable final : public Quil_Pickable {
    TRACKSIDE_REFLECTED(BulldozerPickable)
  public:
    void OnTriggerEnter(engine::Collider& other) override;
    bool PickedUp(engine::Collider& tool) override;
    bool Dropped(engine::Collider& destination) override;

    engine::Ptr<engine::GameObject> pickupMesh;
    engine::Ptr<engine::GameObject> dropMesh;

  private:
    void ShowCarried(bool carried);
};

}  // namespace trackside
