#pragma once
// One visit of the game scene in station manager mode: the session of SessionController with
// the mode's own level keys ("SelectedSMLevel", "Level_SM_{0}_..."), analytics ("S_SML_",
// "C_SML_", "F_SML_") and only the rectangle banner. There is no player train: the level ends
// in success when its last train arrives and in failure when two trains touch; a level that
// failed first is never cleared afterwards.
#include <string>

#include "game/core/CodedGameEventListener.h"
#include "game/flow/SessionController.h"

namespace trackside {

namespace vcam {
class VirtualCamera;
}

class StationManagerLevel;
class StationManagerLevelController;

class StationManagerGameController final : public SessionController {
    TRACKSIDE_REFLECTED(StationManagerGameController)
  public:
    using GameState = SessionController::GameState;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Called by the level controller with the opened level.
    void LevelStarted(StationManagerLevel* selectedLevel);
    // The answer to the trains' collision channel.
    void TrainCollision();
    // The menu for level 0, else the game scene with that station manager level.
    void GoToLevel(int levelIndex);
    StationManagerLevel* OpenLevel() const { return level.Get(); }

    CodedGameEventListener onCollidedTrain;
    engine::Ptr<StationManagerLevelController> levelController;
    // The mode's overview camera.
    engine::Ptr<vcam::VirtualCamera> mainVcam;

  private:
    int SelectedLevel() const override;
    std::string AnalyticsMode() const override { return "SML_"; }
    void ShowAdLayout(bool on) override;
    void StoreLevelProgress(int level) override;
    bool LevelShowsAds() const override;
    void Restart() override;
    void NextLevel() override;
    // This mode has no no-internet notice: the button simply does nothing.
    void OnNoInternet() override {}
    bool ClearAllowed() const override { return currentState != GameState::isGameOver; }

    engine::Ptr<StationManagerLevel> level;
    int completeListener_ = -1;
};

}  // namespace trackside
