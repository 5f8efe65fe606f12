#pragma once
// Another train on the track: every train vehicle that touches it fails the level a second later.
// Each touching vehicle schedules its own failure; the session heeds only the first.
#include <string>

#include "engine/Component.h"

namespace trackside {

class GameControllerScript;

class OpponentTrain final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(OpponentTrain)
  public:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void FailTheLevel();

    engine::Ptr<GameControllerScript> controllerScript;
    // What the game-over dialog says happened.
    std::string crashReason = "You ran into the other train.";
};

}  // namespace trackside
