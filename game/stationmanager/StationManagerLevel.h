#pragma once
// One station manager level on its root object: its yard (scenery and track), what it switches
// on or off while open, and its trains. Opening it creates every train at once, each held back
// until its release time; the level is complete when every one of them has reached its end.
#include <vector>

#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "game/stationmanager/StationManagerSplineTrain.h"

namespace trackside {

class StationManagerTrainController;

class StationManagerLevel final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(StationManagerLevel)
  public:
    // Builds the yard a level file defers until its level opens (once); then the trains.
    void Open();
    // The deferred yard of a level file (nothing for a level written out in its scene).
    void BuildElements();
    void Completed();
    // Every train created so far has reached its end (trains not yet released have not).
    bool HaveAllTrainsReached() const;
    // Whether more than `threshold` of the values are true.
    static bool ExceedsThreshold(int threshold, const std::vector<bool>& bools);

    const std::vector<engine::Ptr<StationManagerTrainController>>& SpawnedTrains() const {
        return spawnedTrains;
    }

    // Active only while the level is open.
    engine::Ptr<engine::GameObject> levelElements;
    // Leaving the level-clear dialog may show an interstitial.
    bool toShowAds = true;
    // The session puts its overview camera at startingCameraPosition.
    bool startingCamera = false;
    engine::Ptr<engine::Transform> startingCameraPosition;
    std::vector<engine::Ptr<engine::GameObject>> toClose;
    std::vector<engine::Ptr<engine::GameObject>> toOpen;
    engine::CallbackList toDoOnStartLevel;
    engine::CallbackList OnLevelCompleteEvent;
    bool currentLevel = false;
    std::vector<StationManagerSplineTrain> allTracksInLevel;

  private:
    void StartTrains();
    void TrainReachedEnd();
    engine::Routine ReleaseLater(engine::Ptr<StationManagerTrainController> train, float seconds);

    std::vector<engine::Ptr<StationManagerTrainController>> spawnedTrains;
};

}  // namespace trackside
