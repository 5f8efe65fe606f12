#pragma once
// One visit of the game scene in career mode: the session state with its dialog, the level-clear
// reward and stored progress, the ad requests at their fixed moments, the hand-over between the
// train and the road vehicle, the sound and music settings, and the ways out of the scene.
// Level objects end the level with LevelClear or LevelFailed; dialog buttons call the
// operations below with an action code.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/GameObject.h"

namespace trackside {

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class Canvas;
class Image;
class Text;
}  // namespace engine

class GameEvent;
class Level;
class LevelController;
class LevelDatabase;
class TrainCameraSystem;
class TrainPlayerVariant;

class GameControllerScript final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(GameControllerScript)
  public:
    enum class GameState { isGamePlay = 0, isPause, isLevelClear, isGameOver, isLoading };

    // Seconds of game time between the first frame and play.
    static constexpr float kLoadingTime = 1.0f;
    // Paid to cash and score on level clear, and to cash for the double-reward ad.
    static constexpr int kLevelClearReward = 2000;

    void Awake() override;
    void Start() override;
    // Collects a paid-out rewarded ad; Escape pauses play and resumes from the pause dialog.
    void Update() override;

    // Runs once per scene load, whatever the state.
    void LevelClear();
    // Only during play.
    void LevelFailed();
    // As LevelFailed, with the reason the game-over dialog gives.
    void LevelFailedBecause(const std::string& reason);
    void SwitchToCar();
    // The car view without its touch controls.
    void SwitchToCarCamera();
    void SwitchToTrain();
    void DisableTrainUI();
    // The menu for level 0, else the game scene with that level.
    void GoToLevel(int levelIndex);
    // The tutorial scene; both arguments are ignored.
    void GoToLevel(int levelIndex, bool on);
    void LevelStarted(Level* selectedLevel);
    void LevelEnded();
    static bool InternetStatus();

    void ChangeGameState(GameState newState);
    void InititateGameplay();
    void InitiatePlayer(int index);
    // On: rectangle banner and banner shown, smart banner hidden; off: the other way round.
    void ShowHideMrect_Adp(bool on);
    void SetMusic(bool v);
    void SetSound(bool v);
    void GetDoubleReward();

    // Dialog buttons.
    void pauseGame();
    // 0 menu, 1 restart, 2 resume.
    void pauseElements(int action);
    void ResumeGame();
    // 0 menu, 1 restart, 2 next level.
    void levelClearMenu(int action);
    // 0 menu, 1 restart.
    void gameOverMenu(int action);
    void DoubleReward();
    void CallSkipLevelAd();
    void switchSoundStatus();
    void switchMusicStatus();

    GameState currentState = GameState::isLoading;
    // Indexed like the garage's vehicle list.
    std::vector<engine::Ptr<TrainPlayerVariant>> allTrains;
    engine::Ptr<LevelDatabase> levelDatabase;
    engine::Ptr<LevelController> levelController;
    // Off while a dialog covers the screen.
    engine::Ptr<engine::Camera> mainCamera;
    engine::Ptr<TrainCameraSystem> cameraSystem;
    engine::Ptr<engine::GameObject> trainHUDPanel;
    engine::Ptr<engine::GameObject> pauseDialogue;
    engine::Ptr<engine::GameObject> levelClearDialogue;
    engine::Ptr<engine::GameObject> gameOverDialogue;
    engine::Ptr<engine::GameObject> loadingScreen;
    engine::Ptr<engine::Canvas> carHUDPanel;
    // The car controls' accelerator, brake and steering wheel images, hidden by SwitchToCarCamera.
    std::vector<engine::Ptr<engine::Image>> carControlImages;
    engine::Ptr<engine::GameObject> NoInternetCanvas;
    // Shows the cash on the level-clear dialog.
    engine::Ptr<engine::Text> levelClearScore;
    // The level-clear dialog's reward line ("Reward +2000", doubled by the reward ad) and score.
    engine::Ptr<engine::Text> levelClearReward;
    engine::Ptr<engine::Text> levelClearTotalScore;
    // Why the level failed, on the game-over dialog.
    engine::Ptr<engine::Text> gameOverReason;
    // Background music; also plays the winning sound.
    engine::Ptr<engine::AudioSource> bgMusic;
    engine::Ptr<engine::AudioClip> winningSound;
    engine::Ptr<engine::GameObject> soundOn;
    engine::Ptr<engine::GameObject> soundOff;
    engine::Ptr<engine::GameObject> musicOn;
    engine::Ptr<engine::GameObject> musicOff;
    // The open level, set by the level controller.
    engine::Ptr<Level> level;
    engine::Ptr<GameEvent> onLevelClearEvent;
    engine::Ptr<GameEvent> onLevelFailEvent;
    engine::Ptr<GameEvent> onCarInstantiated;
    engine::Ptr<GameEvent> onLoadingCompletedStart;
    engine::Ptr<GameEvent> onSwitchToCar;
    engine::Ptr<GameEvent> onSwitchToTrain;
    engine::Ptr<GameEvent> onPausedGame;
    engine::Ptr<GameEvent> onResumedGame;
    // Kept so that scenes can carry it; nothing reads it.
    int debugVeh = 0;

  private:
    void LeaveScene(int action);
    void GoToMenu();
    void Restart();
    void NextLevel();
    void ShowNoInternet();

    void ShowLevelClearLines();

    bool levelClearOnceOnly = false;
    bool isCarHudEnabled = false;
    // Cash this level paid: the clear reward, plus the double-reward ad's.
    int rewardPaid_ = 0;
};

}  // namespace trackside

TRACKSIDE_ENUM(trackside::GameControllerScript::GameState, "isGamePlay", "isPause", "isLevelClear",
               "isGameOver", "isLoading")
