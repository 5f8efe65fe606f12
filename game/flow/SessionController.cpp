/*
 * Runs one play session as a state machine, from loading through play and pause to a cleared or
 * failed level. OpenSession enters loading, Start resets the session and schedules
 * InititateGameplay, and play begins there. ChangeGameState applies what each state shows, while
 * the methods that request a change check whether it is allowed. Rewarded adverts are only
 * requested from the dialogs; Update polls for their completion and pays according to the advert's
 * location. Dialog actions that leave the level go through LeaveScene.
 */
#include "game/flow/SessionController.h"

#include <string>

#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "game/ads/WexAdCaller.h"
#include "game/core/CustomAnalytics.h"
#include "game/core/GameEvent.h"
#include "game/core/PrefsManager.h"
#include "game/flow/Norv.h"
#include "game/flow/SoundToggles.h"

namespace trackside {

TRACKSIDE_TYPE(SessionController, engine::Behaviour) {
    using S = SessionController;
    t.Field("currentState", &S::currentState)
        .Doc("session state: play, pause, level clear, game over or loading");
    t.Field("mainCamera", &S::mainCamera)
        .Doc("the game camera; disabled while a dialog covers the screen");
    t.Field("pauseDialogue", &S::pauseDialogue).Doc("pause dialog, shown while paused");
    t.Field("levelClearDialogue", &S::levelClearDialogue).Doc("level-clear dialog");
    t.Field("gameOverDialogue", &S::gameOverDialogue).Doc("game-over dialog");
    t.Field("loadingScreen", &S::loadingScreen)
        .Doc("loading screen, shown while loading and until play begins");
    t.Field("levelClearScore", &S::levelClearScore)
        .Doc("level-clear dialog label showing the cash");
    t.Field("levelClearReward", &S::levelClearReward)
        .Doc("level-clear dialog label showing the reward paid for this clear");
    t.Field("levelClearTotalScore", &S::levelClearTotalScore)
        .Doc("level-clear dialog label showing the total score");
    t.Field("gameOverReason", &S::gameOverReason)
        .Doc("game-over dialog label saying why the level failed");
    t.Field("bgMusic", &S::bgMusic).Doc("background music source; also plays the winning sound");
    t.Field("winningSound", &S::winningSound).Doc("clip played once on level clear");
    t.Field("soundOn", &S::soundOn).Doc("sound toggle face shown while sound is on");
    t.Field("soundOff", &S::soundOff).Doc("sound toggle face shown while sound is off");
    t.Field("musicOn", &S::musicOn).Doc("music toggle face shown while music is on");
    t.Field("musicOff", &S::musicOff).Doc("music toggle face shown while music is off");
    t.Field("onLevelClearEvent", &S::onLevelClearEvent).Doc("raised when the level is cleared");
    t.Field("onLevelFailEvent", &S::onLevelFailEvent).Doc("raised when the level fails");
    t.Field("onCarInstantiated", &S::onCarInstantiated)
        .Doc("raised once the selected train is set up (career only)");
    t.Field("onLoadingCompletedStart", &S::onLoadingCompletedStart)
        .Doc("raised when play begins, 1 s after the first frame");
    t.Field("onSwitchToCar", &S::onSwitchToCar)
        .Doc("raised when control passes to the road vehicle (career only)");
    t.Field("onSwitchToTrain", &S::onSwitchToTrain)
        .Doc("raised when control passes to the train (career only)");
    t.Field("onPausedGame", &S::onPausedGame).Doc("raised when the game pauses");
    t.Field("onResumedGame", &S::onResumedGame).Doc("raised when the game resumes from pause");
    t.Method("LevelClear", &S::LevelClear);
    t.Method("LevelFailed", &S::LevelFailed);
    t.Method("LevelFailedBecause", &S::LevelFailedBecause);
    t.Method("InititateGameplay", &S::InititateGameplay);
    t.Method("SetMusic", &S::SetMusic);
    t.Method("SetSound", &S::SetSound);
    t.Method("GetDoubleReward", &S::GetDoubleReward);
    t.Method("pauseGame", &S::pauseGame);
    t.Method("pauseElements", &S::pauseElements);
    t.Method("ResumeGame", &S::ResumeGame);
    t.Method("levelClearMenu", &S::levelClearMenu);
    t.Method("gameOverMenu", &S::gameOverMenu);
    t.Method("DoubleReward", &S::DoubleReward);
    t.Method("CallSkipLevelAd", &S::CallSkipLevelAd);
    t.Method("switchSoundStatus", &S::switchSoundStatus);
    t.Method("switchMusicStatus", &S::switchMusicStatus);
}

namespace {

using GameState = SessionController::GameState;

// Dialog action codes.
constexpr int kActionMenu = 0;
constexpr int kActionRestart = 1;
constexpr int kActionThird = 2;  // resume on the pause dialog, next level on the level-clear one

// An unset channel is skipped, as are unset objects and cameras in the two helpers below, so a
// scene can leave out the ones it does not use.
void Raise(const engine::Ptr<GameEvent>& channel) {
    if (GameEvent* c = channel.Get()) c->Raise();
}

void SetActive(const engine::Ptr<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void SetCameraOn(const engine::Ptr<engine::Camera>& camera, bool on) {
    if (engine::Camera* c = camera.Get()) c->SetEnabled(on);
}

// The same two locations for which Update hands out a reward.
bool IsRewardLocation(AdLocation location) {
    return location == AdLocation::LevelClearReward || location == AdLocation::LevelSkipReward;
}

void LogUnknownAction(const std::string& who, const char* dialog, int action) {
    engine::Log::Warning(who + ": " + dialog + " has no action " + std::to_string(action) +
                         "; the button does nothing");
}

}  // namespace

void SessionController::OpenSession() {
    ChangeGameState(GameState::isLoading);
    // S_, C_ and F_ stand before the same mode and level text, so the start, clear and failure
    // events of a level can be matched.
    CustomAnalytics::eventMessage("S_" + AnalyticsMode() + std::to_string(SelectedLevel()));
}

void SessionController::Start() {
    // Lets LevelClear pay again, once for this session.
    levelClearOnceOnly = false;
    ShowAdLayout(false);
    SetMusic(PrefsManager::GetMusic());
    SetSound(PrefsManager::GetSound());
    // Called by name, so the string must match the name registered in the type block above.
    Invoke("InititateGameplay", kLoadingTime);
    // Entering the loading state does not undo the 0 set by a pause, so a session sets the scale
    // itself.
    world().SetTimeScale(1.0f);
    for (const char* flag : {"Pause", "GameOver", "LevelClear"}) engine::Prefs::SetInt(flag, 0);
    // Stays set until the level is cleared or failed. Leaving from the pause dialog does not reset
    // it here, and ModeSelection::PreselectNextLevel then offers the same level again.
    PrefsManager::SetLevelInProgress(true);
}

void SessionController::InititateGameplay() {
    // The state changes first, so listeners of the event already find the game in play.
    ChangeGameState(GameState::isGamePlay);
    Raise(onLoadingCompletedStart);
}

void SessionController::Update() {
    if (world().input().GetKeyDown("Escape")) {
        // One chain, so a single Escape press cannot both pause and resume.
        if (currentState == GameState::isGamePlay)
            pauseGame();
        else if (currentState == GameState::isPause)
            pauseElements(kActionThird);
    }
    if (!WexAdCaller::RewardPending()) return;
    // A completion with no rewarded request of this session behind it is consumed without effect.
    if (WexAdCaller::lastAdLocation() == AdLocation::LevelSkipReward)
        LevelClear();
    else if (WexAdCaller::lastAdLocation() == AdLocation::LevelClearReward)
        GetDoubleReward();
    // Runs for each location, after the reward is handled; a completion left pending would be paid
    // again on the next frame.
    WexAdCaller::ConsumeReward();
}

// Does not check the old state: callers such as pauseGame, ResumeGame and LevelFailedBecause do
// that before they call. OnStateChanged comes last, when the dialogs, camera and time scale are
// already set.
void SessionController::ChangeGameState(GameState newState) {
    currentState = newState;
    switch (newState) {
        // Reached both from loading and from pause, so it hides both screens and restores the time
        // scale and camera that a pause changed.
        case GameState::isGamePlay:
            ShowAdLayout(false);
            world().SetTimeScale(1.0f);
            SetActive(loadingScreen, false);
            SetActive(pauseDialogue, false);
            SetCameraOn(mainCamera, true);
            break;
        case GameState::isPause:
            SetCameraOn(mainCamera, false);
            SetActive(pauseDialogue, true);
            // Only a pause stops game time; the level-clear and game-over states leave the scale
            // as it is.
            world().SetTimeScale(0.0f);
            break;
        case GameState::isLevelClear:
            SetCameraOn(mainCamera, false);
            // The music source is reused, so the winning clip replaces the music, and looping is
            // turned off to play it once.
            if (engine::AudioSource* music = bgMusic.Get()) {
                music->clip = winningSound;
                music->loop = false;
                music->Play();
            }
            SetActive(levelClearDialogue, true);
            break;
        case GameState::isGameOver:
            SetCameraOn(mainCamera, false);
            SetActive(gameOverDialogue, true);
            break;
        case GameState::isLoading:
            ShowAdLayout(false);
            SetActive(loadingScreen, true);
            break;
    }
    OnStateChanged(newState);
}

void SessionController::LevelClear() {
    // The flag is set only after ClearAllowed agrees, so a refused clear can be tried again, while
    // a second clear in the same session pays nothing.
    if (levelClearOnceOnly || !ClearAllowed()) return;
    levelClearOnceOnly = true;
    ChangeGameState(GameState::isLevelClear);
    // Only added: overwriting cash with the score would lose the first-start grant, rewarded
    // cash and purchases.
    PrefsManager::IncreaseScore(kLevelClearReward);
    PrefsManager::IncreaseCash(kLevelClearReward);
    // Assigned here and added to in GetDoubleReward, so the label shows the sum paid for this
    // clear. The lines are refreshed after the payments, or they would show the old totals.
    rewardPaid_ = kLevelClearReward;
    ShowLevelClearLines();
    // Read once before progress is stored, so the analytics event names the cleared level even if
    // storing moves the selection.
    const int selected = SelectedLevel();
    StoreLevelProgress(selected);
    PrefsManager::SetLevelInProgress(false);
    CustomAnalytics::eventMessage("C_" + AnalyticsMode() + std::to_string(selected));
    RunLevelCompletion();
    Raise(onLevelClearEvent);
    ShowAdLayout(true);
}

void SessionController::LevelFailed() {
    // The empty reason blanks the label, so no earlier text stays on the dialog.
    LevelFailedBecause({});
}

void SessionController::LevelFailedBecause(const std::string& reason) {
    // A failure counts only during play: one that arrives after a clear, during a pause or after
    // another failure changes nothing.
    if (currentState != GameState::isGamePlay) return;
    if (engine::Text* label = gameOverReason.Get()) label->text = reason;
    // A failed level is no longer in progress, so the menu looks for the first open level not
    // completed instead of going straight back to this one.
    PrefsManager::SetLevelInProgress(false);
    WexAdCaller::SetAdCall(AdType::Interstitial, AdLocation::LevelFail, true);
    CustomAnalytics::eventMessage("F_" + AnalyticsMode() + std::to_string(SelectedLevel()));
    ChangeGameState(GameState::isGameOver);
    Raise(onLevelFailEvent);
    ShowAdLayout(true);
}

bool SessionController::InternetStatus() {
    return engine::World::Current().device().reachable;
}

void SessionController::SetMusic(bool v) {
    ApplyMusicSetting(v, musicOn.Get(), musicOff.Get(), bgMusic.Get());
}

void SessionController::SetSound(bool v) {
    ApplySoundSetting(v, soundOn.Get(), soundOff.Get());
}

void SessionController::switchSoundStatus() {
    // Flips the stored setting, not the face shown, so it works without the toggle objects. The
    // music switch does the same.
    SetSound(!PrefsManager::GetSound());
}

void SessionController::switchMusicStatus() {
    SetMusic(!PrefsManager::GetMusic());
}

// Adds cash but no score. After one call rewardPaid_ is twice kLevelClearReward, and the reward
// label shows that sum while the score line stays the same.
void SessionController::GetDoubleReward() {
    PrefsManager::IncreaseCash(kLevelClearReward);
    rewardPaid_ += kLevelClearReward;
    ShowLevelClearLines();
}

// The first label shows the player's whole cash, the second only what this clear has paid, doubled
// reward included.
void SessionController::ShowLevelClearLines() {
    if (engine::Text* label = levelClearScore.Get()) label->text = PrefsManager::GetCashString();
    if (engine::Text* label = levelClearReward.Get())
        label->text = "Reward +" + std::to_string(rewardPaid_);
    if (engine::Text* label = levelClearTotalScore.Get())
        label->text = "Score " + std::to_string(PrefsManager::GetScore());
}

void SessionController::pauseGame() {
    // A pause outside play would let resuming turn a cleared or failed level back into play.
    if (currentState != GameState::isGamePlay) return;
    ChangeGameState(GameState::isPause);
    ShowAdLayout(true);
    Raise(onPausedGame);
}

void SessionController::pauseElements(int action) {
    // Codes 0 to 2 are accepted; 3, for example, is logged and the dialog stays as it is.
    if (action < kActionMenu || action > kActionThird) {
        LogUnknownAction(GetType().Name(), "the pause dialog", action);
        return;
    }
    ShowAdLayout(false);
    if (action == kActionThird) {
        // ResumeGame checks the state itself, so a resume action outside a pause does not put the
        // game back into play.
        ResumeGame();
        return;
    }
    LeaveScene(action);
}

void SessionController::ResumeGame() {
    if (currentState != GameState::isPause) return;
    // Raised before the change, so listeners still run in the paused state with a time scale of 0.
    Raise(onResumedGame);
    ChangeGameState(GameState::isGamePlay);
}

void SessionController::levelClearMenu(int action) {
    if (action < kActionMenu || action > kActionThird) {
        LogUnknownAction(GetType().Name(), "the level-clear dialog", action);
        return;
    }
    // No interstitial is requested when the last advert location was a rewarded one, so a player
    // who has just asked for a reward does not get a second advert on leaving.
    if (!IsRewardLocation(WexAdCaller::lastAdLocation()) && LevelShowsAds())
        WexAdCaller::SetAdCall(AdType::Interstitial, AdLocation::LevelClear, true);
    LeaveScene(action);
}

void SessionController::gameOverMenu(int action) {
    // After a failure only menu and restart exist; code 2, next level on the level-clear dialog,
    // is rejected here.
    if (action != kActionMenu && action != kActionRestart) {
        LogUnknownAction(GetType().Name(), "the game-over dialog", action);
        return;
    }
    LeaveScene(action);
}

// Every dialog leaves the same way: the loading screen, then the menu, a restart or the next level.
void SessionController::LeaveScene(int action) {
    ChangeGameState(GameState::isLoading);
    // The callers have checked the code already. The pause dialog handles 2 as resume and the
    // game-over dialog rejects it, so only the level-clear dialog gets to NextLevel.
    if (action == kActionMenu)
        GoToMenu();
    else if (action == kActionRestart)
        Restart();
    else
        NextLevel();
}

// Only requests the advert. The cash is paid by GetDoubleReward once Update sees the completion
// with this location.
void SessionController::DoubleReward() {
    if (!InternetStatus()) {
        OnNoInternet();
        return;
    }
    WexAdCaller::SetAdCall(AdType::Reward, AdLocation::LevelClearReward, true);
    engine::Log::Info("Cash is added");
}

void SessionController::CallSkipLevelAd() {
    if (!InternetStatus()) {
        OnNoInternet();
        return;
    }
    // The location is what makes Update call LevelClear when the advert completes.
    WexAdCaller::SetAdCall(AdType::Reward, AdLocation::LevelSkipReward, true);
    // The level-clear state does not touch the time scale, so a skip asked for while paused would
    // otherwise leave game time stopped.
    world().SetTimeScale(1.0f);
}

void SessionController::GoToMenu() {
    world().LoadScene(Norv::MAINMENU_INDEX);
}

}  // namespace trackside
