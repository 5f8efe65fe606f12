#pragma once
// One career level of the game scene: where the train starts and on which track, where the
// level ends, its own objects, and what it switches on or off while it is played. The level
// controller opens exactly one per scene load.
#include <vector>

#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace trackside {

namespace spline {
class SplineComponent;
}

class TrainEngineControllable;
class TrainWagonSequence;

class Level final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(Level)
  public:
    // Puts the train on the starting spline at the start point and switches the level's objects.
    void Open(TrainEngineControllable* train);
    void Completed();
    // Builds the elements a level file defers until its level opens (once; nothing for a level
    // written out in the scene).
    void BuildElements();
    // True when the level needs its wagon group coupled for the goal and the group is not.
    bool WagonsMissing() const;

    // Carries a spline positioner whose position (0..1 along startingSpline) is the start.
    engine::Ptr<engine::Transform> instantiationPoint;
    // The goal is placed here.
    engine::Ptr<engine::Transform> destinationPoint;
    // Active only while the level is open.
    engine::Ptr<engine::GameObject> levelElements;
    // Leaving the level-clear dialog may show an interstitial.
    bool toShowAds = true;
    // The start overview camera takes the pose of startingCameraPosition.
    bool startingCamera = false;
    engine::Ptr<engine::Transform> startingCameraPosition;
    engine::Ptr<spline::SplineComponent> startingSpline;
    // The level's splines, for building the level; the game does not read them.
    std::vector<engine::Ptr<spline::SplineComponent>> allSplines;
    std::vector<engine::Ptr<engine::GameObject>> toClose;
    std::vector<engine::Ptr<engine::GameObject>> toOpen;
    engine::CallbackList toDoOnStartLevel;
    engine::CallbackList OnLevelCompleteEvent;
    // True while this level is the open one.
    bool currentLevel = false;
    // The goal clears the level only with wagonGroup coupled to the train.
    bool requireWagons = false;
    engine::Ptr<TrainWagonSequence> wagonGroup;
};

}  // namespace trackside
