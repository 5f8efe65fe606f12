#pragma once
// Opens the level stored under "SelectedLevel" when the game scene loads: closes every level,
// opens the chosen one with the train on its starting spline, moves the goal to its destination
// and aims the two overview cameras at the start and the destination.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace trackside {

namespace vcam {
class VirtualCamera;
}

class GameControllerScript;
class Level;
class LevelManager;
class ParkingFinalDestination;
class TrainEngineControllable;

class LevelController final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(LevelController)
  public:
    void Awake() override;
    void Start() override;

    engine::Ptr<TrainEngineControllable> theTrain;
    // In level-index order.
    std::vector<engine::Ptr<Level>> allLevels;
    engine::Ptr<vcam::VirtualCamera> instCamera;
    engine::Ptr<vcam::VirtualCamera> destCamera;
    engine::Ptr<ParkingFinalDestination> LevelCompleteParking;
    engine::Ptr<LevelManager> levelController;
    // Candidate offsets of the overview cameras; the last entry of each is never drawn.
    std::vector<glm::vec3> positionOffsetsInitCam;
    std::vector<glm::vec3> positionOffsetsDestCam;
    engine::Ptr<GameControllerScript> gameController;
    // Kept so that scenes can carry them; nothing reads them.
    engine::Ptr<engine::Transform> levelParentTransform;
    engine::Ptr<engine::Transform> parkingModePosition;

  private:
    // Puts the camera at the point plus a drawn offset, following and looking at the point.
    void AimAt(vcam::VirtualCamera& camera, engine::Transform& point,
               const std::vector<glm::vec3>& offsets);

    engine::Ptr<engine::Transform> instPoint;
    engine::Ptr<engine::Transform> destPoint;
    engine::Ptr<Level> selectedLevel;
};

}  // namespace trackside
