/*
 * Runs one play session as a small state machine. Awake enters loading, Start restores settings
 * and sets up the selected train, and a delayed call begins play; from there pausing, clearing or
 * failing the level opens a dialog, whose buttons resume or load a scene. ChangeGameState applies
 * what a state shows and stops, while its callers pay rewards, store progress, ask for ads and
 * raise the event channels. Rewarded ads answer later: Update polls for their completion and pays
 * then.
 */
#include "game/flow/GameControllerScript.h"

#include <string>

#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/WexAdCaller.h"
#include "game/core/CustomAnalytics.h"
#include "game/core/GameEvent.h"
#include "game/core/PrefsManager.h"
#include "game/flow/Kel_SceneManager.h"
#include "game/flow/Level.h"
#include "game/flow/LevelButtonSO.h"
#include "game/flow/LevelController.h"
#include "game/flow/LevelDatabase.h"
#include "game/flow/Norv.h"
#include "game/flow/SoundToggles.h"
#include "game/train/TrainCameraSystem.h"
#include "game/train/TrainPlayerVariant.h"
#include "game/tutorial/TutorialController.h"

namespace trackside {

TRACKSIDE_TYPE(GameControllerScript, engine::Behaviour) {
    using G = GameControllerScript;
    t.Field("currentState", &G::currentState)
        .Doc("session state: play, pause, level clear, game over or loading");
    t.Field("allTrains", &G::allTrains)
        .Doc("train bodies in garage order; the one under \"SelectedVehicle\" drives");
    t.Field("levelDatabase", &G::levelDatabase)
        .Doc("level descriptions; the next-level step reads the tutorial need from it");
    t.Field("levelController", &G::levelController).Doc("the scene's level controller; not read");
    t.Field("mainCamera", &G::mainCamera)
        .Doc("the game camera; disabled while a dialog covers the screen");
    t.Field("cameraSystem", &G::cameraSystem)
        .Doc("switches the view between the train and car cameras");
    t.Field("trainHUDPanel", &G::trainHUDPanel)
        .Doc("the train controls; hidden while the road vehicle is driven");
    t.Field("pauseDialogue", &G::pauseDialogue).Doc("pause dialog, shown while paused");
    t.Field("levelClearDialogue", &G::levelClearDialogue).Doc("level-clear dialog");
    t.Field("gameOverDialogue", &G::gameOverDialogue).Doc("game-over dialog");
    t.Field("loadingScreen", &G::loadingScreen)
        .Doc("loading screen, shown while loading and until play begins");
    t.Field("carHUDPanel", &G::carHUDPanel)
        .Doc("the road vehicle's controls; enabled only in play while the vehicle is driven");
    t.Field("carControlImages", &G::carControlImages)
        .Doc("accelerator, brake and steering wheel images, hidden by SwitchToCarCamera");
    t.Field("NoInternetCanvas", &G::NoInternetCanvas)
        .Doc("no-internet notice, shown for 2 s when a rewarded ad cannot be asked for");
    t.Field("levelClearScore", &G::levelClearScore)
        .Doc("level-clear dialog label showing the cash");
    t.Field("levelClearReward", &G::levelClearReward)
        .Doc("level-clear dialog label showing the reward paid for this clear");
    t.Field("levelClearTotalScore", &G::levelClearTotalScore)
        .Doc("level-clear dialog label showing the total score");
    t.Field("gameOverReason", &G::gameOverReason)
        .Doc("game-over dialog label saying why the level failed");
    t.Field("bgMusic", &G::bgMusic).Doc("background music source; also plays the winning sound");
    t.Field("winningSound", &G::winningSound).Doc("clip played once on level clear");
    t.Field("soundOn", &G::soundOn).Doc("sound toggle face shown while sound is on");
    t.Field("soundOff", &G::soundOff).Doc("sound toggle face shown while sound is off");
    t.Field("musicOn", &G::musicOn).Doc("music toggle face shown while music is on");
    t.Field("musicOff", &G::musicOff).Doc("music toggle face shown while music is off");
    t.Field("level", &G::level).Doc("the open level, set by the level controller");
    t.Field("onLevelClearEvent", &G::onLevelClearEvent).Doc("raised when the level is cleared");
    t.Field("onLevelFailEvent", &G::onLevelFailEvent).Doc("raised when the level fails");
    t.Field("onCarInstantiated", &G::onCarInstantiated)
        .Doc("raised once the selected train is set up");
    t.Field("onLoadingCompletedStart", &G::onLoadingCompletedStart)
        .Doc("raised when play begins, 1 s after the first frame");
    t.Field("onSwitchToCar", &G::onSwitchToCar)
        .Doc("raised when control passes to the road vehicle");
    t.Field("onSwitchToTrain", &G::onSwitchToTrain).Doc("raised when control passes to the train");
    t.Field("onPausedGame", &G::onPausedGame).Doc("raised when the game pauses");
    t.Field("onResumedGame", &G::onResumedGame).Doc("raised when the game resumes from pause");
    t.Field("debugVeh", &G::debugVeh).Doc("not used; kept so that scenes can carry it");
    t.Method("LevelClear", &G::LevelClear);
    t.Method("LevelFailed", &G::LevelFailed);
    t.Method("LevelFailedBecause", &G::LevelFailedBecause);
    t.Method("SwitchToCar", &G::SwitchToCar);
    t.Method("SwitchToCarCamera", &G::SwitchToCarCamera);
    t.Method("SwitchToTrain", &G::SwitchToTrain);
    t.Method("DisableTrainUI", &G::DisableTrainUI);
    // GoToLevel is overloaded, so the cast picks the version with one number.
    t.Method("GoToLevel", static_cast<void (G::*)(int)>(&G::GoToLevel));
    t.Method("LevelStarted", &G::LevelStarted);
    t.Method("LevelEnded", &G::LevelEnded);
    // Start schedules this method by the same string, so the two spellings have to stay alike.
    t.Method("InititateGameplay", &G::InititateGameplay);
    t.Method("InitiatePlayer", &G::InitiatePlayer);
    t.Method("ShowHideMrect_Adp", &G::ShowHideMrect_Adp);
    t.Method("SetMusic", &G::SetMusic);
    t.Method("SetSound", &G::SetSound);
    t.Method("GetDoubleReward", &G::GetDoubleReward);
    t.Method("pauseGame", &G::pauseGame);
    t.Method("pauseElements", &G::pauseElements);
    t.Method("ResumeGame", &G::ResumeGame);
    t.Method("levelClearMenu", &G::levelClearMenu);
    t.Method("gameOverMenu", &G::gameOverMenu);
    t.Method("DoubleReward", &G::DoubleReward);
    t.Method("CallSkipLevelAd", &G::CallSkipLevelAd);
    t.Method("switchSoundStatus", &G::switchSoundStatus);
    t.Method("switchMusicStatus", &G::switchMusicStatus);
}

namespace {

using GameState = GameControllerScript::GameState;

// The no-internet notice stays this long (real time, so that it also goes while paused).
constexpr float kNoInternetNoticeTime = 2.0f;

// Dialog action codes.
constexpr int kActionMenu = 0;
// The codes must stay 0, 1 and 2 in a row, because the pause and level-clear handlers test them as
// a range.
constexpr int kActionRestart = 1;
constexpr int kActionThird = 2;  // resume on the pause dialog, next level on the level-clear one

// Channels are optional in the scene; an unset one is skipped, as are unset objects in the helpers
// below.
void Raise(const engine::Ptr<GameEvent>& channel) {
    if (GameEvent* c = channel.Get()) c->Raise();
}

void SetActive(const engine::Ptr<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void SetCameraOn(const engine::Ptr<engine::Camera>& camera, bool on) {
    if (engine::Camera* c = camera.Get()) c->SetEnabled(on);
}

void SetCarHud(const engine::Ptr<engine::Canvas>& canvas, bool on) {
    if (engine::Canvas* c = canvas.Get()) c->SetEnabled(on);
}

void ShowCash(const engine::Ptr<engine::Text>& label) {
    if (engine::Text* l = label.Get()) l->text = PrefsManager::GetCashString();
}

// The two places where the player chose to watch an ad; levelClearMenu uses this to leave out the
// interstitial after one.
bool IsRewardLocation(AdLocation location) {
    return location == AdLocation::LevelClearReward || location == AdLocation::LevelSkipReward;
}

// The notice is taken by value because the routine outlives its caller. It is looked up again
// after the wait, since the object may be gone by then.
engine::Routine HideAfterRealtime(engine::Ptr<engine::GameObject> notice, float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    if (engine::GameObject* n = notice.Get()) n->SetActive(false);
}

void LogUnknownAction(const char* dialog, int action) {
    engine::Log::Warning(std::string("GameControllerScript: ") + dialog + " has no action " +
                         std::to_string(action) + "; the button does nothing");
}

}  // namespace

void GameControllerScript::Awake() {
    // This only reports. Play goes on without the missing parts, because each later use tests its
    // own reference.
    engine::WarnMissing(
        "GameControllerScript on " + GetName(),
        {{!allTrains.empty(), "allTrains"},
         {static_cast<bool>(levelDatabase), "levelDatabase"},
         {static_cast<bool>(mainCamera), "mainCamera"},
         {static_cast<bool>(cameraSystem), "cameraSystem"},
         {static_cast<bool>(trainHUDPanel), "trainHUDPanel"},
         {static_cast<bool>(pauseDialogue), "pauseDialogue"},
         {static_cast<bool>(levelClearDialogue), "levelClearDialogue"},
         {static_cast<bool>(gameOverDialogue), "gameOverDialogue"},
         {static_cast<bool>(loadingScreen), "loadingScreen"},
         {static_cast<bool>(carHUDPanel), "carHUDPanel"},
         {static_cast<bool>(NoInternetCanvas), "NoInternetCanvas"},
         {static_cast<bool>(levelClearScore), "levelClearScore"},
         {static_cast<bool>(bgMusic), "bgMusic"},
         {static_cast<bool>(winningSound), "winningSound"},
         {soundOn && soundOff && musicOn && musicOff, "sound and music toggle faces"}},
        "the parts that need them do nothing");

    // Loading comes before SwitchToTrain, which then fixes the starting side: train controls
    // shown, car controls off, and onSwitchToTrain raised once already during Awake.
    ChangeGameState(GameState::isLoading);
    CustomAnalytics::eventMessage("S_L_" + std::to_string(PrefsManager::GetSelectedLevel()));
    SwitchToTrain();
}

void GameControllerScript::Start() {
    levelClearOnceOnly = false;
    ShowHideMrect_Adp(false);
    SetMusic(PrefsManager::GetMusic());
    SetSound(PrefsManager::GetSound());
    Invoke("InititateGameplay", kLoadingTime);
    // Pausing sets the time scale to 0 and the loading state does not restore it, so a restart
    // from the pause dialog can arrive here with time stopped. The start of play is scheduled in
    // game seconds and needs time to run.
    world().SetTimeScale(1.0f);
    for (const char* flag : {"Pause", "GameOver", "LevelClear"}) engine::Prefs::SetInt(flag, 0);
    InitiatePlayer(PrefsManager::GetSelectedVehicle());
}

void GameControllerScript::InititateGameplay() {
    ChangeGameState(GameState::isGamePlay);
    Raise(onLoadingCompletedStart);
}

// With three trains and index 1, the second is set up and the roots of the first and third are
// switched off. An index outside the list switches off every train, and the channel is raised all
// the same.
void GameControllerScript::InitiatePlayer(int index) {
    for (size_t i = 0; i < allTrains.size(); ++i) {
        TrainPlayerVariant* variant = allTrains[i].Get();
        if (!variant) continue;
        // Whole roots are deactivated below, so the selected train must not share its root with
        // another one.
        if (static_cast<int>(i) == index)
            Kel_SceneManager::Instance().SetupPlayer(variant);
        else
            variant->transform().root().gameObject().SetActive(false);
    }
    Raise(onCarInstantiated);
}

void GameControllerScript::Update() {
    // Escape toggles between play and pause and does nothing in the other states. Resuming goes
    // through the pause dialog's own handler, so that it does the same as the button.
    if (world().input().GetKeyDown("Escape")) {
        if (currentState == GameState::isGamePlay)
            pauseGame();
        else if (currentState == GameState::isPause)
            pauseElements(kActionThird);
    }
    // The ad's completion is polled, so rewards are paid inside a normal frame of this controller.
    // The last ad location tells which of the two rewards was earned.
    if (!WexAdCaller::RewardPending()) return;
    // A completion with no rewarded request of this session behind it is consumed without effect.
    if (WexAdCaller::lastAdLocation() == AdLocation::LevelSkipReward)
        LevelClear();
    else if (WexAdCaller::lastAdLocation() == AdLocation::LevelClearReward)
        GetDoubleReward();
    // Consumed after the payment and in every case; a completion left pending would pay the double
    // reward again on the next frame.
    WexAdCaller::ConsumeReward();
}

// Applies the effects of entering a state without checking whether the change is allowed; that
// test belongs to the callers. The state is stored first, so code reached from here already sees
// the new one.
void GameControllerScript::ChangeGameState(GameState newState) {
    currentState = newState;
    switch (newState) {
        case GameState::isGamePlay:
            ShowHideMrect_Adp(false);
            world().SetTimeScale(1.0f);
            SetActive(loadingScreen, false);
            SetActive(pauseDialogue, false);
            SetCameraOn(mainCamera, true);
            // Brings back the car controls only if the car was being driven, as remembered by
            // SwitchToCar and SwitchToTrain; the other states switch them off without touching
            // that flag.
            SetCarHud(carHUDPanel, isCarHudEnabled);
            break;
        case GameState::isPause:
            SetCameraOn(mainCamera, false);
            SetActive(pauseDialogue, true);
            // Only pause stops time, and only play starts it again here. The level-clear,
            // game-over and loading states leave the scale as they find it.
            world().SetTimeScale(0.0f);
            SetCarHud(carHUDPanel, false);
            break;
        case GameState::isLevelClear:
            SetCameraOn(mainCamera, false);
            if (engine::AudioSource* music = bgMusic.Get()) {
                // The music source is reused for the winning sound, with looping off so that it
                // plays once. No later state puts the old clip back.
                music->clip = winningSound;
                music->loop = false;
                music->Play();
            }
            SetActive(levelClearDialogue, true);
            SetCarHud(carHUDPanel, false);
            break;
        case GameState::isGameOver:
            SetCameraOn(mainCamera, false);
            SetActive(gameOverDialogue, true);
            SetCarHud(carHUDPanel, false);
            break;
        // The camera and the open dialog stay as they are; the loading screen is shown in addition
        // to them.
        case GameState::isLoading:
            ShowHideMrect_Adp(false);
            SetActive(loadingScreen, true);
            SetCarHud(carHUDPanel, false);
            break;
    }
}

void GameControllerScript::LevelClear() {
    // A level pays once per scene start, however many triggers or skip rewards arrive. The flag is
    // set before anything else, so a callback run from below cannot enter a second time.
    if (levelClearOnceOnly) return;
    levelClearOnceOnly = true;
    ChangeGameState(GameState::isLevelClear);
    // Only added: overwriting cash with the score would lose the first-start grant, rewarded
    // cash and purchases.
    PrefsManager::IncreaseScore(kLevelClearReward);
    PrefsManager::IncreaseCash(kLevelClearReward);
    // Holds what this clear has paid so far; GetDoubleReward adds to it, and the reward label
    // shows the sum.
    rewardPaid_ = kLevelClearReward;
    ShowLevelClearLines();
    const int selected = PrefsManager::GetSelectedLevel();
    // Clearing level 4 unlocks 5 and marks 4 as completed. The selected number itself stays 4
    // until NextLevel, so a restart repeats the same level.
    PrefsManager::SetLevelUnlock(selected + 1);
    PrefsManager::SetLevelComplete(selected);
    CustomAnalytics::eventMessage("C_L_" + std::to_string(selected));
    // The level's own completion callbacks run before the general channel, so listeners of
    // onLevelClearEvent find them done.
    LevelEnded();
    Raise(onLevelClearEvent);
    ShowHideMrect_Adp(true);
}

void GameControllerScript::LevelFailed() {
    // An empty reason also clears any text that an earlier failure left on the label.
    LevelFailedBecause({});
}

void GameControllerScript::LevelFailedBecause(const std::string& reason) {
    // Only play can fail. This also makes a second failure harmless, since the first one moves the
    // state to game over, and keeps a cleared level from turning into a failed one.
    if (currentState != GameState::isGamePlay) return;
    if (engine::Text* label = gameOverReason.Get()) label->text = reason;
    WexAdCaller::SetAdCall(AdType::Interstitial, AdLocation::LevelFail, true);
    CustomAnalytics::eventMessage("F_L_" + std::to_string(PrefsManager::GetSelectedLevel()));
    ChangeGameState(GameState::isGameOver);
    Raise(onLevelFailEvent);
    ShowHideMrect_Adp(true);
}

// The flag must be set along with the canvas: ChangeGameState reads it when play resumes and would
// otherwise switch the car controls off again.
void GameControllerScript::SwitchToCar() {
    isCarHudEnabled = true;
    SetActive(trainHUDPanel, false);
    SetCarHud(carHUDPanel, true);
    if (TrainCameraSystem* cameras = cameraSystem.Get()) cameras->SwitchToCar();
    Raise(onSwitchToCar);
}

// A full switch to the car, after which the control images are hidden. SwitchToCar does not show
// them again, so they stay hidden on a later switch.
void GameControllerScript::SwitchToCarCamera() {
    SwitchToCar();
    for (const engine::Ptr<engine::Image>& image : carControlImages)
        if (engine::Image* i = image.Get()) i->SetEnabled(false);
}

void GameControllerScript::SwitchToTrain() {
    isCarHudEnabled = false;
    SetActive(trainHUDPanel, true);
    SetCarHud(carHUDPanel, false);
    if (TrainCameraSystem* cameras = cameraSystem.Get()) cameras->SwitchToTrain();
    Raise(onSwitchToTrain);
}

// Hides the panel only. Camera, car flag and channels keep their state, and the next SwitchToTrain
// shows the panel again.
void GameControllerScript::DisableTrainUI() {
    SetActive(trainHUDPanel, false);
}

void GameControllerScript::GoToLevel(int levelIndex) {
    SetActive(loadingScreen, true);
    // The number has to be stored before the load, because every level but 0 uses the same scene
    // index and the scene cannot tell them apart by it. Level 0 stands for the main menu.
    PrefsManager::SetSelectedLevel(levelIndex);
    world().LoadScene(levelIndex == 0 ? Norv::MAINMENU_INDEX : Norv::GAMESCENE_INDEX);
}

// Both arguments are ignored: this overload leads to the tutorial scene and leaves the selected
// level as it was.
void GameControllerScript::GoToLevel(int, bool) {
    SetActive(loadingScreen, true);
    world().LoadScene(Norv::TUTORIAL_INDEX);
}

// Has to run before the level ends, since LevelEnded and levelClearMenu work on the level kept
// here.
void GameControllerScript::LevelStarted(Level* selectedLevel) {
    level = selectedLevel;
}

void GameControllerScript::LevelEnded() {
    if (Level* open = level.Get())
        open->Completed();
    else
        engine::Log::Info(
            "GameControllerScript: no level is open; no level completion callbacks run");
}

bool GameControllerScript::InternetStatus() {
    return engine::World::Current().device().reachable;
}

// The MREC and the banner go together and the smart banner is their opposite. Passing true suits
// the dialogs and false suits play and loading.
void GameControllerScript::ShowHideMrect_Adp(bool on) {
    WexAdCaller::ShowHideMREC(on);
    WexAdCaller::ShowHideBanner(on);
    WexAdCaller::ShowHideSmartBanner(!on);
}

void GameControllerScript::SetMusic(bool v) {
    ApplyMusicSetting(v, musicOn.Get(), musicOff.Get(), bgMusic.Get());
}

void GameControllerScript::SetSound(bool v) {
    ApplySoundSetting(v, soundOn.Get(), soundOff.Get());
}

// Flips the stored setting, not whatever the toggle faces show at the moment.
void GameControllerScript::switchSoundStatus() {
    SetSound(!PrefsManager::GetSound());
}

void GameControllerScript::switchMusicStatus() {
    SetMusic(!PrefsManager::GetMusic());
}

// Pays the level reward a second time, to cash but not to the score. If the reward were 100, the
// label would go from "Reward +100" to "Reward +200" while the score line stayed the same.
void GameControllerScript::GetDoubleReward() {
    PrefsManager::IncreaseCash(kLevelClearReward);
    rewardPaid_ += kLevelClearReward;
    ShowLevelClearLines();
}

void GameControllerScript::ShowLevelClearLines() {
    ShowCash(levelClearScore);
    if (engine::Text* label = levelClearReward.Get())
        label->text = "Reward +" + std::to_string(rewardPaid_);
    if (engine::Text* label = levelClearTotalScore.Get())
        label->text = "Score " + std::to_string(PrefsManager::GetScore());
}

// The state changes first, so listeners of onPausedGame find time already stopped.
void GameControllerScript::pauseGame() {
    // A pause outside play would let resuming turn a cleared or failed level back into play.
    if (currentState != GameState::isGamePlay) return;
    ChangeGameState(GameState::isPause);
    ShowHideMrect_Adp(true);
    Raise(onPausedGame);
}

void GameControllerScript::pauseElements(int action) {
    if (action < kActionMenu || action > kActionThird) {
        LogUnknownAction("the pause dialog", action);
        return;
    }
    // The ad layout is switched back for all three buttons, before the action is told apart.
    ShowHideMrect_Adp(false);
    if (action == kActionThird) {
        ResumeGame();
        return;
    }
    LeaveScene(action);
}

void GameControllerScript::ResumeGame() {
    if (currentState != GameState::isPause) return;
    // Raised before the state changes, so listeners still see the paused state and a time scale of
    // 0.
    Raise(onResumedGame);
    ChangeGameState(GameState::isGamePlay);
}

void GameControllerScript::levelClearMenu(int action) {
    if (action < kActionMenu || action > kActionThird) {
        LogUnknownAction("the level-clear dialog", action);
        return;
    }
    // Without an open level ads count as allowed; only a level that says otherwise turns them off.
    const bool adsAllowed = !level || level->toShowAds;
    // After DoubleReward the last location is a reward one, so a player who has just asked for
    // that ad gets no interstitial on leaving. The request comes before LeaveScene, which starts
    // the scene load.
    if (!IsRewardLocation(WexAdCaller::lastAdLocation()) && adsAllowed)
        WexAdCaller::SetAdCall(AdType::Interstitial, AdLocation::LevelClear, true);
    LeaveScene(action);
}

void GameControllerScript::gameOverMenu(int action) {
    // Code 2 is refused here, because a failed level can be neither resumed nor followed by the
    // next one.
    if (action != kActionMenu && action != kActionRestart) {
        LogUnknownAction("the game-over dialog", action);
        return;
    }
    LeaveScene(action);
}

// Every dialog leaves the same way: the loading screen, then the menu, a restart or the next level.
void GameControllerScript::LeaveScene(int action) {
    // The loading screen goes up before any of the loads below is requested. The time scale is
    // left alone, and the next controller's Start sets it.
    ChangeGameState(GameState::isLoading);
    if (action == kActionMenu)
        GoToMenu();
    else if (action == kActionRestart)
        Restart();
    else
        NextLevel();
}

// Only asks for the ad. No cash moves until Update finds the completed reward and calls
// GetDoubleReward.
void GameControllerScript::DoubleReward() {
    if (!InternetStatus()) {
        ShowNoInternet();
        return;
    }
    WexAdCaller::SetAdCall(AdType::Reward, AdLocation::LevelClearReward, true);
    engine::Log::Info("Cash is added");
}

// Works like DoubleReward, but a completed ad leads Update to LevelClear, so a skipped level pays,
// unlocks and counts as completed like a played one.
void GameControllerScript::CallSkipLevelAd() {
    if (!InternetStatus()) {
        ShowNoInternet();
        return;
    }
    WexAdCaller::SetAdCall(AdType::Reward, AdLocation::LevelSkipReward, true);
    // Time runs again from the request on, while the session state stays as it was.
    world().SetTimeScale(1.0f);
}

void GameControllerScript::GoToMenu() {
    world().LoadScene(Norv::MAINMENU_INDEX);
}

void GameControllerScript::Restart() {
    PrefsManager::SetSelectedLevel(PrefsManager::GetSelectedLevel());
    world().LoadScene(Norv::GAMESCENE_INDEX);
}

void GameControllerScript::NextLevel() {
    // The advanced number is stored before the database is asked, so the lookup comes after the
    // step: from level 4, 5 is stored first. If the entry has a tutorial, its number is scheduled
    // and the tutorial scene loads; without a database or an entry the game scene loads directly.
    PrefsManager::SetSelectedLevel(PrefsManager::GetSelectedLevel() + 1);
    const LevelDatabase* database = levelDatabase.Get();
    const LevelButtonSO* next = database ? database->GetThisLevel() : nullptr;
    if (next && next->hasTut) {
        // The tutorial is scheduled without asking whether it was played before.
        TutorialController::SetRequiredTut(next->tutNumber);
        world().LoadScene(Norv::TUTORIAL_INDEX);
        return;
    }
    world().LoadScene(Norv::GAMESCENE_INDEX);
}

// Both callers return after this, so without a connection no ad is requested, even when the notice
// is not set. The wait counts real time, because a paused game would otherwise never hide the
// notice.
void GameControllerScript::ShowNoInternet() {
    engine::GameObject* notice = NoInternetCanvas.Get();
    if (!notice) return;
    notice->SetActive(true);
    StartCoroutine(HideAfterRealtime(notice, kNoInternetNoticeTime));
}

}  // namespace trackside
