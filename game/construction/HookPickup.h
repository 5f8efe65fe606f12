#pragma once
// The socket on a machine's tool (bucket, forks, hook): it holds at most one load and tells the
// controller when one is picked up or dropped. Empty again, it takes back the tool's own tag,
// which a load may have changed so that the tool picks nothing else while full.
#include <string>

#include "engine/Component.h"
#include "game/core/GOCallbackList.h"

namespace trackside {

class HookPickup final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(HookPickup)
  public:
    void Awake() override;
    // Ignored while it holds something.
    void PickedUp(engine::GameObject* load);
    // Ignored while it holds nothing.
    void Dropped(engine::GameObject* load);

    bool isPickingSomething = false;
    GOCallbackList OnPickup;
    GOCallbackList OnDrop;

  private:
    std::string originalTag;
};

}  // namespace trackside
