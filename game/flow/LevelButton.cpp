/*
 * Shows a level's stored progress on its menu button and starts the level when pressed. On
 * enabling, UpdateLocks reads the progress through IsOpen and IsCompleted and sets the tick, the
 * lock, the button and the best time from it. LevelClicked hands the level's index to the menu,
 * and for a career level also requests a tutorial that is still due. The level description decides
 * which of two sets of progress keys is read.
 */
#include "game/flow/LevelButton.h"

#include <string>

#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PrefsManager.h"
#include "game/flow/LevelButtonSO.h"
#include "game/flow/MainMenuScript.h"
#include "game/tutorial/TutorialController.h"

namespace trackside {

TRACKSIDE_TYPE(LevelButton, engine::Behaviour) {
    t.Field("theLevel", &LevelButton::theLevel)
        .Doc("description of the level the button starts")
        .Required();
    t.Field("_menuScript", &LevelButton::_menuScript)
        .Doc("the menu that the button starts its level through")
        .Required();
    t.Field("tickImage", &LevelButton::tickImage).Doc("shown when the level is completed");
    t.Field("theButton", &LevelButton::theButton).Doc("interactable while the level is open");
    t.Field("lockImage", &LevelButton::lockImage).Doc("shown while the level is locked");
    t.Field("bestTimeText", &LevelButton::bestTimeText)
        .Doc("shows the career level's best time once it has one");
    t.Method("UpdateLocks", &LevelButton::UpdateLocks);
    t.Method("LevelClicked", &LevelButton::LevelClicked);
}

void LevelButton::Awake() {
    // With both pointers missing the message names theLevel, as that one is tested first.
    if (!theLevel || !_menuScript)
        engine::Log::Warning("LevelButton on " + GetName() + " has no " +
                             (theLevel ? "_menuScript" : "theLevel") + "; the button does nothing");
}

void LevelButton::OnEnable() {
    // Done on each enable and not once in Awake, so progress made since the menu was last shown
    // appears.
    UpdateLocks();
}

bool LevelButton::IsOpen() const {
    const LevelButtonSO* level = theLevel.Get();
    if (!level) return false;
    const int index = level->buildIndexOfLevel;
    // alwaysUnlocked wins before a stored key is read. Otherwise the index counts within its own
    // mode: index 3 can be open in the career and locked in station manager mode.
    return level->alwaysUnlocked ||
           (level->isStationManagerLevel ? PrefsManager::GetLevelSMUnlocked(index)
                                         : PrefsManager::GetLevelUnlocked(index));
}

// Station manager levels keep their own progress keys, apart from the career's.
bool LevelButton::IsCompleted() const {
    const LevelButtonSO* level = theLevel.Get();
    if (!level) return false;
    const int index = level->buildIndexOfLevel;
    return level->isStationManagerLevel ? PrefsManager::GetLevelSMCompleted(index)
                                        : PrefsManager::GetLevelCompleted(index);
}

void LevelButton::UpdateLocks() {
    const LevelButtonSO* level = theLevel.Get();
    if (!level) return;
    const int index = level->buildIndexOfLevel;
    const bool completed = IsCompleted();
    const bool open = IsOpen();
    // Completed and open come from separate keys, so the tick and the lock are set independently
    // of each other.
    if (engine::Image* tick = tickImage.Get()) tick->SetEnabled(completed);
    if (engine::Button* button = theButton.Get()) button->interactable = open;
    if (engine::Image* lock = lockImage.Get()) lock->SetEnabled(!open);
    engine::Text* best = bestTimeText.Get();
    // Zero stands for no best time and leaves the text as it is; station manager levels take this
    // path too.
    const float seconds =
        level->isStationManagerLevel ? 0.0f : PrefsManager::GetLevelBestTime(index);
    if (best && completed && seconds > 0.0f) {
        // Rounding to whole seconds comes before the split, so the seconds part cannot reach 60:
        // 119.6 becomes 120 and shows "Best 2:00", while 64.4 becomes 64 and shows "Best 1:04".
        const int whole = static_cast<int>(seconds + 0.5f);
        const int secs = whole % 60;
        best->text =
            "Best " + std::to_string(whole / 60) + (secs < 10 ? ":0" : ":") + std::to_string(secs);
    }
}

// Does not test IsOpen itself; the interactable flag set by UpdateLocks is what holds back a
// locked level.
void LevelButton::LevelClicked() {
    const LevelButtonSO* level = theLevel.Get();
    MainMenuScript* menu = _menuScript.Get();
    if (!level || !menu) return;
    // This path ends early: it has no tutorial check and leaves the mode flags below untouched.
    if (level->isStationManagerLevel) {
        menu->SelectStationManagerLevel(level->buildIndexOfLevel);
        return;
    }
    menu->selectLevel(level->buildIndexOfLevel);
    if (level->hasTut && !TutorialController::HasTutBeenPlayed(level->tutNumber)) {
        // Scheduled once: choosing the level again goes straight to the game scene.
        TutorialController::SetRequiredTut(level->tutNumber);
        menu->HasTutorial();
    }
    menu->levelScreenOption(0);
    // Clears the flags of the other modes so that one stored earlier does not carry over into this
    // career level.
    for (const char* flag : {"InfiniteDrive", "Multiplayer", "FreeRoam"})
        PrefsManager::SetBool(flag, false);
}

}  // namespace trackside
