#pragma once
// The level's goal: a trigger zone the level controller moves to the open level's destination.
// The first arrival of the player ("Player" tag) stops the train, shows the arrival effect and
// camera, and clears the level four seconds of game time later. A level that needs its wagons
// is not cleared by a train that arrives without them: the goal says so and waits.
#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace trackside {

class GameControllerScript;
class LevelManager;
class ModificationCameraPreview;

class ParkingFinalDestination final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(ParkingFinalDestination)
  public:
    static constexpr float kStopTime = 1.0f;
    static constexpr float kClearDelay = 4.0f;

    void OnTriggerEnter(engine::Collider& other) override;
    void CompleteLevel(engine::Collider* other);
    // Called by name, kClearDelay after the arrival.
    void LevelClear();

    // The goal reacts only once.
    bool reached = false;
    // Kept so that scenes can carry it; nothing reads it.
    engine::Ptr<LevelManager> levelManager;
    engine::Ptr<engine::GameObject> completeEffect;
    engine::Ptr<ModificationCameraPreview> cameraPreview;
    engine::Ptr<GameControllerScript> gameController;
    // Run when a train arrives without the wagons the open level needs.
    engine::CallbackList onRefused;
};

}  // namespace trackside
