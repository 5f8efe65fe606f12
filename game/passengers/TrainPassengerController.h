#pragma once
// The passenger wagon: at a station it opens its doors, sends passenger figures from the
// platform through its open door areas into the wagon (boarding) or from inside the wagon out
// through the nearest open door onto the platform (alighting), keeps the seated figures and the
// passenger icons in step as each figure passes a door, closes the doors a second after the last
// one, and tells when every figure of the operation has finished its walk.
#include <vector>

#include "engine/Callbacks.h"
#include "engine/Component.h"

namespace trackside {

namespace engine {
class Animation;
class GameObject;
class Template;
class Transform;
}  // namespace engine

class SeatedPeopleController;
class TrainPassengerAnimationController;

// One door area of the wagon.
struct TrainMovementAreas {
    TRACKSIDE_RECORD(TrainMovementAreas)
  public:
    bool toUse = false;
    // Element 0 is the door point.
    std::vector<engine::Ptr<engine::Transform>> movementDirections;
    engine::Ptr<engine::Transform> areaToSpawnInMin;
    engine::Ptr<engine::Transform> areaToSpawnInMax;
};

class TrainPassengerController final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(TrainPassengerController)
  public:
    static constexpr const char* kOpenDoorsClip = "OpenTrainDoors";
    static constexpr const char* kCloseDoorsClip = "CloseTrainDoors";
    static constexpr int kDoorAreas = 4;

    void PassengersEntering(int Amount);
    void PassengersExiting(int Amount);
    // Plays "CloseTrainDoors".
    void CloseTrainDoors();

    engine::Ptr<SeatedPeopleController> seatedPeopleController;
    std::vector<engine::Ptr<engine::Template>> allPassengersToSpawn;
    std::vector<engine::Ptr<engine::GameObject>> allSeatedPassengersToSpawn;
    engine::Ptr<engine::Animation> trainAnim;
    // Left door 1, left door 2, right door 1, right door 2.
    std::vector<TrainMovementAreas> allMovementAreas;
    engine::CallbackList OnCompleteExit;
    engine::CallbackList OnCompleteEntry;
    engine::Ptr<engine::Transform> inTrainMin;
    engine::Ptr<engine::Transform> inTrainMax;

  private:
    void AllowedAreas();
    TrainPassengerAnimationController* SpawnFigure(const glm::vec3& at);
    glm::vec3 PlatformSpot(const TrainMovementAreas& area);
    void PlayDoors(const char* clip);
    void EnteredDoor();
    void EntryRouteDone();
    void ExitedDoor();
    void ExitRouteDone();
    // No figure can walk: says why once per operation and reports the operation done.
    bool CannotMove(const char* operation, int amount, bool needsInside);

    std::vector<engine::Ptr<TrainPassengerAnimationController>> spawnedPassengers;
    std::vector<TrainMovementAreas*> allowedMovementAreas;
    int countOfPassengersToEnter = 0;
    int passengerCountEntered = 0;
    int passengerCountExited = 0;
    // Figures of the current boarding and alighting that have finished their walks.
    int entryRoutesDone_ = 0;
    int exitRoutesDone_ = 0;
    int countOfPassengersToExit = 0;
};

}  // namespace trackside
