/*
 * Runs a driving session in the game scene: it puts the chosen train in play, swaps the view and
 * controls between train and car, records a cleared level and loads the scene that follows. Awake
 * opens the session in the train view, and Start then sets up the selected train. LevelStarted
 * must come before progress is stored, since it sets the start time from which the level time is
 * measured. The level choice travels between scenes through the preferences, so the methods that
 * pick a level write it before they load. Scene references may be unset, in which case the step
 * that needs them is skipped.
 */
#include "game/flow/GameControllerScript.h"

#include <string>

#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/ads/WexAdCaller.h"
#include "game/core/GameEvent.h"
#include "game/core/PrefsManager.h"
#include "game/flow/Kel_SceneManager.h"
#include "game/flow/Level.h"
#include "game/flow/LevelButtonSO.h"
#include "game/flow/LevelController.h"
#include "game/flow/LevelDatabase.h"
#include "game/flow/Norv.h"
#include "game/train/TrainCameraSystem.h"
#include "game/train/TrainPlayerVariant.h"
#include "game/tutorial/TutorialController.h"

namespace trackside {

// The quoted names are what scene data uses to reach these members, so a changed string breaks
// existing wiring even when the code still compiles.
TRACKSIDE_TYPE(GameControllerScript, SessionController) {
    using G = GameControllerScript;
    t.Field("allTrains", &G::allTrains)
        .Doc("train bodies in garage order; the one under \"SelectedVehicle\" drives");
    t.Field("levelDatabase", &G::levelDatabase)
        .Doc("level descriptions; the next-level step reads the tutorial need from it");
    t.Field("levelController", &G::levelController).Doc("the scene's level controller; not read");
    t.Field("cameraSystem", &G::cameraSystem)
        .Doc("switches the view between the train and car cameras");
    t.Field("trainHUDPanel", &G::trainHUDPanel)
        .Doc("the train controls; hidden while the road vehicle is driven");
    t.Field("carHUDPanel", &G::carHUDPanel)
        .Doc("the road vehicle's controls; enabled only in play while the vehicle is driven");
    t.Field("carControlImages", &G::carControlImages)
        .Doc("accelerator, brake and steering wheel images, hidden by SwitchToCarCamera");
    t.Field("NoInternetCanvas", &G::NoInternetCanvas)
        .Doc("no-internet notice, shown for 2 s when a rewarded ad cannot be asked for");
    t.Field("level", &G::level).Doc("the open level, set by the level controller");
    t.Field("debugVeh", &G::debugVeh).Doc("not used; kept so that scenes can carry it");
    t.Method("SwitchToCar", &G::SwitchToCar);
    t.Method("SwitchToCarCamera", &G::SwitchToCarCamera);
    t.Method("SwitchToTrain", &G::SwitchToTrain);
    t.Method("DisableTrainUI", &G::DisableTrainUI);
    // GoToLevel is overloaded, so the cast is needed to pick the version that takes only a level
    // number.
    t.Method("GoToLevel", static_cast<void (G::*)(int)>(&G::GoToLevel));
    t.Method("LevelStarted", &G::LevelStarted);
    t.Method("LevelEnded", &G::LevelEnded);
    t.Method("InitiatePlayer", &G::InitiatePlayer);
    t.Method("ShowHideMrect_Adp", &G::ShowHideMrect_Adp);
}

namespace {

// The no-internet notice stays this long (real time, so that it also goes while paused).
constexpr float kNoInternetNoticeTime = 2.0f;

void Raise(const engine::Ptr<GameEvent>& channel) {
    if (GameEvent* c = channel.Get()) c->Raise();
}

void SetActive(const engine::Ptr<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void SetCarHud(const engine::Ptr<engine::Canvas>& canvas, bool on) {
    if (engine::Canvas* c = canvas.Get()) c->SetEnabled(on);
}

// The pointer is taken by value because the coroutine outlives the call that starts it, and a
// reference could dangle after the first wait. The object is looked up again after the wait, as it
// may be gone by then.
engine::Routine HideAfterRealtime(engine::Ptr<engine::GameObject> notice, float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    if (engine::GameObject* n = notice.Get()) n->SetActive(false);
}

}  // namespace

void GameControllerScript::Awake() {
    // Only reports what is unset and carries on. The four sound and music faces count as one
    // entry, so a single missing face reports the whole group.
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

    OpenSession();
    SwitchToTrain();
}

void GameControllerScript::Start() {
    SessionController::Start();
    InitiatePlayer(PrefsManager::GetSelectedVehicle());
}

// The index is a position in allTrains and should name a filled slot, since only that train is
// handed to SetupPlayer. With three trains and index 1, trains 0 and 2 are switched off at their
// root object, which takes everything under that root along. The channel is raised after the loop,
// so listeners find the choice already made.
void GameControllerScript::InitiatePlayer(int index) {
    for (size_t i = 0; i < allTrains.size(); ++i) {
        TrainPlayerVariant* variant = allTrains[i].Get();
        if (!variant) continue;
        if (static_cast<int>(i) == index)
            Kel_SceneManager::Instance().SetupPlayer(variant);
        else
            variant->transform().root().gameObject().SetActive(false);
    }
    Raise(onCarInstantiated);
}

int GameControllerScript::SelectedLevel() const {
    return PrefsManager::GetSelectedLevel();
}

// Clearing level 4 unlocks 5, marks 4 completed and offers the time since LevelStarted.
// OfferLevelTime keeps that time only if it beats the stored one.
void GameControllerScript::StoreLevelProgress(int selected) {
    PrefsManager::SetLevelUnlock(selected + 1);
    PrefsManager::SetLevelComplete(selected);
    PrefsManager::OfferLevelTime(selected, static_cast<float>(world().time().time - startedAt_));
}

bool GameControllerScript::LevelShowsAds() const {
    // With no level open, ads count as allowed; only an open level can turn them off.
    return !level || level->toShowAds;
}

// isCarHudEnabled remembers which vehicle is driven while play is suspended, so the car controls
// vanish on leaving isGamePlay and return with it, but stay hidden if the train is driven.
void GameControllerScript::OnStateChanged(GameState state) {
    // The car controls show only in play while the car is driven.
    SetCarHud(carHUDPanel, state == GameState::isGamePlay && isCarHudEnabled);
}

// The flag is set as well as the canvas, because the next state change recomputes the canvas from
// the flag. The channel is raised last, when controls and camera have already changed.
void GameControllerScript::SwitchToCar() {
    isCarHudEnabled = true;
    SetActive(trainHUDPanel, false);
    SetCarHud(carHUDPanel, true);
    if (TrainCameraSystem* cameras = cameraSystem.Get()) cameras->SwitchToCar();
    Raise(onSwitchToCar);
}

void GameControllerScript::SwitchToCarCamera() {
    // Makes the full switch first, so flag, camera and channel behave as for SwitchToCar. Only the
    // listed images are then disabled; the canvas holding them stays on.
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

// Hides the train controls without touching the camera or the car flag, so the train remains the
// driven vehicle; SwitchToTrain shows them again.
void GameControllerScript::DisableTrainUI() {
    SetActive(trainHUDPanel, false);
}

// Index 0 leads to the main menu and any other number to the game scene. The number is stored
// before loading because LoadScene carries only a scene index.
void GameControllerScript::GoToLevel(int levelIndex) {
    SetActive(loadingScreen, true);
    PrefsManager::SetSelectedLevel(levelIndex);
    world().LoadScene(levelIndex == 0 ? Norv::MAINMENU_INDEX : Norv::GAMESCENE_INDEX);
}

// Neither argument is used: this overload goes to the tutorial scene and leaves the stored level
// as it was.
void GameControllerScript::GoToLevel(int, bool) {
    SetActive(loadingScreen, true);
    world().LoadScene(Norv::TUTORIAL_INDEX);
}

void GameControllerScript::GoToStationManagerLevel(int smLevelIndex) {
    SetActive(loadingScreen, true);
    PrefsManager::SetSelectedSMLevel(smLevelIndex);
    // The mode is a stored preference, so it outlasts the scene load and stays on until something
    // sets it to false.
    PrefsManager::SetStationManagerMode(true);
    world().LoadScene(Norv::STATIONMANAGER_INDEX);
}

void GameControllerScript::LevelStarted(Level* selectedLevel) {
    level = selectedLevel;
    // Game time at the moment the level opens; StoreLevelProgress subtracts it from the time at
    // the clear.
    startedAt_ = world().time().time;
}

void GameControllerScript::LevelEnded() {
    if (Level* open = level.Get())
        open->Completed();
    else
        engine::Log::Info(
            "GameControllerScript: no level is open; no level completion callbacks run");
}

// The smart banner gets the opposite of the other two: true shows the MREC and the banner and
// hides the smart banner, false does the reverse.
void GameControllerScript::ShowHideMrect_Adp(bool on) {
    WexAdCaller::ShowHideMREC(on);
    WexAdCaller::ShowHideBanner(on);
    WexAdCaller::ShowHideSmartBanner(!on);
}

void GameControllerScript::Restart() {
    PrefsManager::SetSelectedLevel(PrefsManager::GetSelectedLevel());
    world().LoadScene(Norv::GAMESCENE_INDEX);
}

void GameControllerScript::NextLevel() {
    // The new number is stored before the lookup and the load, because neither of them is given a
    // level number. On the tutorial path the selection therefore already names the next level.
    PrefsManager::SetSelectedLevel(PrefsManager::GetSelectedLevel() + 1);
    const LevelDatabase* database = levelDatabase.Get();
    // Without a database or an entry for the level, next is null and the game scene loads
    // directly.
    const LevelButtonSO* next = database ? database->GetThisLevel() : nullptr;
    if (next && next->hasTut) {
        // The tutorial is scheduled without asking whether it was played before.
        TutorialController::SetRequiredTut(next->tutNumber);
        world().LoadScene(Norv::TUTORIAL_INDEX);
        // Leaves here so that the game scene is not requested on top of the tutorial.
        return;
    }
    world().LoadScene(Norv::GAMESCENE_INDEX);
}

void GameControllerScript::OnNoInternet() {
    engine::GameObject* notice = NoInternetCanvas.Get();
    if (!notice) return;
    notice->SetActive(true);
    StartCoroutine(HideAfterRealtime(notice, kNoInternetNoticeTime));
}

}  // namespace trackside
