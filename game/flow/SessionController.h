#pragma once
// What one visit of the game scene does in either mode: the session state with its dialog, the
// level-clear reward, the ad requests at their fixed moments, the rewarded ads, the sound and
// music settings and the ways out through the dialogs. The career session and the station
// manager session derive from it and say only where their mode differs (its level keys, its
// analytics, its adverts, its way to the next level), so the two cannot drift apart.
#include <string>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/GameObject.h"

namespace trackside {

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class Text;
}  // namespace engine

class GameEvent;

class SessionController : public engine::Behaviour {
    TRACKSIDE_REFLECTED(SessionController)
  public:
    enum class GameState { isGamePlay = 0, isPause, isLevelClear, isGameOver, isLoading };

    // Seconds of game time between the first frame and play.
    static constexpr float kLoadingTime = 1.0f;
    // Paid to cash and score on level clear, and to cash for the double-reward ad.
    static constexpr int kLevelClearReward = 2000;

    void Start() override;
    // Collects a paid-out rewarded ad; Escape pauses play and resumes from the pause dialog.
    void Update() override;

    // Runs once per scene load, whatever the state (unless the mode refuses it).
    void LevelClear();
    // Only during play.
    void LevelFailed();
    // As LevelFailed, with the reason the game-over dialog gives.
    void LevelFailedBecause(const std::string& reason);
    static bool InternetStatus();

    void ChangeGameState(GameState newState);
    void InititateGameplay();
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
    // Off while a dialog covers the screen.
    engine::Ptr<engine::Camera> mainCamera;
    engine::Ptr<engine::GameObject> pauseDialogue;
    engine::Ptr<engine::GameObject> levelClearDialogue;
    engine::Ptr<engine::GameObject> gameOverDialogue;
    engine::Ptr<engine::GameObject> loadingScreen;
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
    engine::Ptr<GameEvent> onLevelClearEvent;
    engine::Ptr<GameEvent> onLevelFailEvent;
    engine::Ptr<GameEvent> onCarInstantiated;
    engine::Ptr<GameEvent> onLoadingCompletedStart;
    engine::Ptr<GameEvent> onSwitchToCar;
    engine::Ptr<GameEvent> onSwitchToTrain;
    engine::Ptr<GameEvent> onPausedGame;
    engine::Ptr<GameEvent> onResumedGame;

  protected:
    // On creation: the loading state and the analytics start event.
    void OpenSession();
    void GoToMenu();

    // Where the modes differ.
    // The level number stored for this mode.
    virtual int SelectedLevel() const = 0;
    // The analytics events' middle part: "L_" gives "S_L_4", "C_L_4", "F_L_4".
    virtual std::string AnalyticsMode() const = 0;
    // The adverts of the layout: on at pause, clear and fail; off in play and while loading.
    virtual void ShowAdLayout(bool on) = 0;
    virtual void StoreLevelProgress(int level) = 0;
    virtual bool LevelShowsAds() const = 0;
    virtual void Restart() = 0;
    virtual void NextLevel() = 0;
    // A reward button pressed without network.
    virtual void OnNoInternet() = 0;
    // After the shared part of a state change.
    virtual void OnStateChanged(GameState) {}
    virtual bool ClearAllowed() const { return true; }
    // The level's own completion callbacks, run by the clear.
    virtual void RunLevelCompletion() {}

  private:
    void LeaveScene(int action);
    void ShowLevelClearLines();

    bool levelClearOnceOnly = false;
    // Cash this level paid: the clear reward, plus the double-reward ad's.
    int rewardPaid_ = 0;
};

}  // namespace trackside

TRACKSIDE_ENUM(trackside::SessionController::GameState, "isGamePlay", "isPause", "isLevelClear",
               "isGameOver", "isLoading")
