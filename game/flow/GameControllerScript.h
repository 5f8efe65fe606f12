#pragma once
// One visit of the game scene in career mode: the session of SessionController with the career's
// level keys and adverts, the selected train set up, the hand-over between the train and the
// road vehicle, and the next level through its tutorial when it has one. Level objects end the
// level with LevelClear or LevelFailed; dialog buttons call the operations with an action code.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "game/flow/SessionController.h"

namespace trackside {

namespace engine {
class Canvas;
class Image;
}  // namespace engine

class Level;
class LevelController;
class LevelDatabase;
class TrainCameraSystem;
class TrainPlayerVariant;

class GameControllerScript final : public SessionController {
    TRACKSIDE_REFLECTED(GameControllerScript)
  public:
    using GameState = SessionController::GameState;

    void Awake() override;
    void Start() override;

    void SwitchToCar();
    // The car view without its touch controls.
    void SwitchToCarCamera();
    void SwitchToTrain();
    void DisableTrainUI();
    // The menu for level 0, else the game scene with that level.
    void GoToLevel(int levelIndex);
    // The tutorial scene; both arguments are ignored.
    void GoToLevel(int levelIndex, bool on);
    // The game scene in station manager mode with that yard.
    void GoToStationManagerLevel(int smLevelIndex);
    void LevelStarted(Level* selectedLevel);
    void LevelEnded();

    void InitiatePlayer(int index);
    // On: rectangle banner and banner shown, smart banner hidden; off: the other way round.
    void ShowHideMrect_Adp(bool on);

    // Indexed like the garage's vehicle list.
    std::vector<engine::Ptr<TrainPlayerVariant>> allTrains;
    engine::Ptr<LevelDatabase> levelDatabase;
    engine::Ptr<LevelController> levelController;
    engine::Ptr<TrainCameraSystem> cameraSystem;
    engine::Ptr<engine::GameObject> trainHUDPanel;
    engine::Ptr<engine::Canvas> carHUDPanel;
    // The car controls' accelerator, brake and steering wheel images, hidden by SwitchToCarCamera.
    std::vector<engine::Ptr<engine::Image>> carControlImages;
    engine::Ptr<engine::GameObject> NoInternetCanvas;
    // The open level, set by the level controller.
    engine::Ptr<Level> level;
    // Kept so that scenes can carry it; nothing reads it.
    int debugVeh = 0;

  private:
    int SelectedLevel() const override;
    std::string AnalyticsMode() const override { return "L_"; }
    void ShowAdLayout(bool on) override { ShowHideMrect_Adp(on); }
    void StoreLevelProgress(int level) override;
    bool LevelShowsAds() const override;
    void Restart() override;
    void NextLevel() override;
    void OnNoInternet() override;
    void OnStateChanged(GameState state) override;
    void RunLevelCompletion() override { LevelEnded(); }

    bool isCarHudEnabled = false;
    double startedAt_ = 0.0;  // game time when the level opened, for its best time
};

}  // namespace trackside
