/*
 * Opens the lesson that was stored in the preferences before the scene was loaded and takes the
 * player back to the game scene afterwards. Awake reads the stored type and StartTutorial opens
 * the matching element, which keeps a pointer to this controller and calls SkipTutorial when it
 * ends. Pausing works through the world's time scale, and once leaving has begun no new pause can
 * start.
 */
#include "game/tutorial/TutorialController.h"

#include <string>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "game/core/PrefsManager.h"
#include "game/flow/Norv.h"
#include "game/tutorial/TutorialElement.h"

namespace trackside {

TRACKSIDE_TYPE(TutorialController, engine::Behaviour) {
    t.Field("allTutorials", &TutorialController::allTutorials)
        .Doc("every tutorial of the scene; the asked-for one opens, the others close");
    t.Field("loadingPanel", &TutorialController::loadingPanel)
        .Doc("shown while the game scene loads");
    t.Field("pausePanel", &TutorialController::pausePanel).Doc("shown while the lesson is paused");
    t.Method("SkipTutorial", &TutorialController::SkipTutorial);
    t.Method("PauseTutorial", &TutorialController::PauseTutorial);
    t.Method("ResumeTutorial", &TutorialController::ResumeTutorial);
    t.Method("SkipCurrentTutorial", &TutorialController::SkipCurrentTutorial);
}

namespace {
constexpr const char* kRequiredKey = "RequiredTutorial";

// Each type has its own played flag under this prefix, apart from the single key that holds the
// type to show next.
std::string PlayedKey(TutorialType type) {
    return std::string("RequiredTutorial_") + TutorialTypeName(type);
}
}  // namespace

TutorialType TutorialController::GetRequiredTut() {
    // The stored number is not checked. One that fits no element opens nothing, and StartTutorial
    // logs that.
    return static_cast<TutorialType>(engine::Prefs::GetInt(kRequiredKey, 0));
}

void TutorialController::SetRequiredTut(TutorialType number) {
    PrefsManager::SetBool(PlayedKey(number), true);
    engine::Prefs::SetInt(kRequiredKey, static_cast<int>(number));
}

bool TutorialController::HasTutBeenPlayed(TutorialType number) {
    return PrefsManager::GetBool(PlayedKey(number));
}

void TutorialController::Awake() {
    StartTutorial(GetRequiredTut());
}

void TutorialController::StartTutorial(TutorialType num) {
    bool opened = false;
    // Empty entries are passed over. If several elements share the type, all of them open and
    // openTutorial_ keeps the last, which is the one a skip will end.
    for (const auto& element : allTutorials) {
        TutorialElement* tutorial = element.Get();
        if (!tutorial) continue;
        if (tutorial->currentTutorialType == num) {
            openTutorial_ = tutorial;
            tutorial->OpenTut(this);
            opened = true;
        } else {
            tutorial->CloseTut();
        }
    }
    if (!opened)
        engine::Log::Info("TutorialController on " + GetName() + " has no tutorial of type " +
                          std::to_string(static_cast<int>(num)) + "; it waits to be skipped");
}

void TutorialController::Update() {
    if (leaving_ || !world().input().GetKeyDown("Escape")) return;
    if (paused_)
        ResumeTutorial();
    else
        PauseTutorial();
}

void TutorialController::SkipTutorial() {
    // Set before the load is asked for, so that Escape and PauseTutorial do nothing from here on.
    leaving_ = true;
    if (engine::GameObject* panel = loadingPanel.Get()) panel->SetActive(true);
    world().LoadScene(Norv::GAMESCENE_INDEX);
}

void TutorialController::PauseTutorial() {
    if (paused_ || leaving_) return;
    paused_ = true;
    world().SetTimeScale(0.0f);
    if (engine::GameObject* panel = pausePanel.Get()) panel->SetActive(true);
}

void TutorialController::ResumeTutorial() {
    if (!paused_) return;
    paused_ = false;
    // Game time goes to 1 whatever scale was set before the pause.
    world().SetTimeScale(1.0f);
    if (engine::GameObject* panel = pausePanel.Get()) panel->SetActive(false);
}

void TutorialController::SkipCurrentTutorial() {
    if (leaving_) return;
    // Skipping ends the lesson as finishing it does; the log tells them apart.
    engine::Log::Info("Tutorial skipped");
    // Must come before the lesson ends: ending it sets leaving_, after which Escape can no longer
    // undo a pause.
    ResumeTutorial();
    if (TutorialElement* open = openTutorial_.Get())
        open->EndTut();
    else
        SkipTutorial();
}

}  // namespace trackside
