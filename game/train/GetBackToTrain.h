#pragma once
// The end of a side job: the level's objects for the job are swapped back, the session returns
// to the train's controls and cameras, and the train may drive again.
#include <vector>

#include "engine/Component.h"

namespace trackside {

class GameControllerScript;

class GetBackToTrain final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(GetBackToTrain)
  public:
    void Start() override;
    // Activates toOpen, deactivates toClose, switches the session to the train, releases the train.
    void CompleteOperation();

    std::vector<engine::Ptr<engine::GameObject>> toOpen;
    std::vector<engine::Ptr<engine::GameObject>> toClose;
    engine::Ptr<GameControllerScript> gameControllerScript;
};

}  // namespace trackside
