#pragma once
// A track end: a coupled vehicle of the train entering it stops the reversing train and blocks
// reversing. A wagon left standing on the track does not trigger it.
#include "engine/Component.h"

namespace trackside {

class StopBackMovementTrain final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(StopBackMovementTrain)
  public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace trackside
