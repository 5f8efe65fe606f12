#pragma once
// An obstacle behind a junction: a coupled vehicle of the train entering it puts the train back
// 20 units before the junction it last passed, on the track it came in on.
#include "engine/Component.h"

namespace trackside {

class TrainObstacleGoToLastNode final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(TrainObstacleGoToLastNode)
  public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace trackside
