/*
 * Binds station manager mode to the shared session: it feeds level completion and train collisions
 * into it and answers its questions about progress, ads and scene changes. LevelStarted supplies
 * the open level and hooks its completion event; the collision channel is registered in OnEnable
 * and released in OnDisable. The chosen level number travels between scenes in PrefsManager, so it
 * is stored before a scene load.
 */
#include "game/stationmanager/StationManagerGameController.h"

#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "game/ads/WexAdCaller.h"
#include "game/core/PrefsManager.h"
#include "game/flow/Norv.h"
#include "game/stationmanager/StationManagerLevel.h"
#include "game/stationmanager/StationManagerLevelController.h"
#include "vcam/VirtualCamera.h"

namespace trackside {

TRACKSIDE_TYPE(StationManagerGameController, SessionController) {
    using S = StationManagerGameController;
    t.Field("onCollidedTrain", &S::onCollidedTrain)
        .Doc("listener on the trains' collision channel; a raise fails the level");
    t.Field("levelController", &S::levelController)
        .Doc("the scene's station manager level controller; not read");
    t.Field("mainVcam", &S::mainVcam)
        .Doc("the mode's overview camera, put at the level's starting camera point");
    t.Method("TrainCollision", &S::TrainCollision);
    t.Method("GoToLevel", &S::GoToLevel);
}

namespace {
constexpr const char* kCollisionReason = "Two trains collided.";
}  // namespace

void StationManagerGameController::Awake() {
    // A missing reference is only reported; the session is opened all the same.
    engine::WarnMissing("StationManagerGameController on " + GetName(),
                        {{static_cast<bool>(onCollidedTrain.GetGameEvent()), "onCollidedTrain"},
                         {static_cast<bool>(mainCamera), "mainCamera"},
                         {static_cast<bool>(pauseDialogue), "pauseDialogue"},
                         {static_cast<bool>(levelClearDialogue), "levelClearDialogue"},
                         {static_cast<bool>(gameOverDialogue), "gameOverDialogue"},
                         {static_cast<bool>(loadingScreen), "loadingScreen"}},
                        "the parts that need them do nothing");
    OpenSession();
}

void StationManagerGameController::OnEnable() {
    onCollidedTrain.RegisterSelf([this] { TrainCollision(); });
}

void StationManagerGameController::OnDisable() {
    onCollidedTrain.UnregisterSelf();
}

void StationManagerGameController::OnDestroy() {
    // Removed only while the level still exists and a listener was added (-1: none); the callback
    // captures this and must not outlive the session.
    if (StationManagerLevel* open = level.Get(); open && completeListener_ >= 0)
        open->OnLevelCompleteEvent.RemoveListener(completeListener_);
}

// Expects one call per visit: completeListener_ holds a single id, so OnDestroy can remove only
// the latest listener. A null level clears the stored one and adds nothing.
void StationManagerGameController::LevelStarted(StationManagerLevel* selectedLevel) {
    level = selectedLevel;
    if (!selectedLevel) return;
    completeListener_ = selectedLevel->OnLevelCompleteEvent.AddListener([this] { LevelClear(); });
    const engine::Transform* pose = selectedLevel->startingCameraPosition.Get();
    vcam::VirtualCamera* camera = mainVcam.Get();
    // The flag, the pose and the camera must all be there; otherwise the camera keeps its pose.
    if (selectedLevel->startingCamera && pose && camera)
        camera->transform().SetPositionAndRotation(pose->position(), pose->rotation());
}

void StationManagerGameController::TrainCollision() {
    LevelFailedBecause(kCollisionReason);
}

void StationManagerGameController::GoToLevel(int levelIndex) {
    if (engine::GameObject* screen = loadingScreen.Get()) screen->SetActive(true);
    // Stored before the load because the level controller reads it in Start to choose the level.
    PrefsManager::SetSelectedSMLevel(levelIndex);
    world().LoadScene(levelIndex == 0 ? Norv::MAINMENU_INDEX : Norv::STATIONMANAGER_INDEX);
}

int StationManagerGameController::SelectedLevel() const {
    // Comes from the stored number, not from level, which stays empty until LevelStarted.
    return PrefsManager::GetSelectedSMLevel();
}

void StationManagerGameController::ShowAdLayout(bool on) {
    // Only the rectangle banner: the other banners are left as they are.
    WexAdCaller::ShowHideMREC(on);
}

void StationManagerGameController::StoreLevelProgress(int selected) {
    // Clearing level 3 passes 4 to the unlock setter and 3 to the completion setter.
    PrefsManager::SetLevelSMUnlock(selected + 1);
    PrefsManager::SetLevelSMComplete(selected);
}

bool StationManagerGameController::LevelShowsAds() const {
    const StationManagerLevel* open = level.Get();
    // With no open level the answer is yes.
    return !open || open->toShowAds;
}

void StationManagerGameController::Restart() {
    PrefsManager::SetSelectedSMLevel(PrefsManager::GetSelectedSMLevel());
    world().LoadScene(Norv::STATIONMANAGER_INDEX);
}

void StationManagerGameController::NextLevel() {
    // Past the last level the level controller opens level 0.
    PrefsManager::SetSelectedSMLevel(PrefsManager::GetSelectedSMLevel() + 1);
    world().LoadScene(Norv::STATIONMANAGER_INDEX);
}

}  // namespace trackside
