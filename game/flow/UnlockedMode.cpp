/*
 * Answers a raised event by comparing the stored selected level plus one with the threshold of
 * each configured mode. A match on a mode that is still locked stores the new mode's level and the
 * mode itself as unlocked, fills in the dialog and enables its canvas. The choice is kept in
 * selectedProps and isInfinite, which GoToLevel reads later when the player accepts, so
 * InitiateUnlockMode has to run before it. Unlocking does not depend on the answer: it is already
 * stored when the dialog appears.
 */
#include "game/flow/UnlockedMode.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/PrefsManager.h"
#include "game/core/ValueAsset.h"
#include "game/flow/GameControllerScript.h"
#include "game/flow/Norv.h"

namespace trackside {

TRACKSIDE_TYPE(UnlockingModeProps, void) {
    t.Field("modeType", &UnlockingModeProps::modeType)
        .Doc("the mode that opens; its name is shown in the dialog");
    t.Field("modeSprite", &UnlockingModeProps::modeSprite).Doc("picture shown in the dialog");
    t.Field("levelIndex", &UnlockingModeProps::levelIndex)
        .Doc(
            "the new mode's first level index (a yard's number for the station manager mode), "
            "unlocked with the mode")
        .Range(0, 999);
    t.Field("modeUnlockIntValues", &UnlockingModeProps::modeUnlockIntValues)
        .Doc("the mode opens when the cleared level + 1 equals this level index")
        .Required();
}

TRACKSIDE_TYPE(UnlockedMode, GameEventListenerMB) {
    t.Field("gameController", &UnlockedMode::gameController)
        .Doc("session controller that loads the new mode's level")
        .Required();
    t.Field("allModesUnlocking", &UnlockedMode::allModesUnlocking)
        .Doc("modes that a level clear can open, checked in order");
    t.Field("modeUnlockText", &UnlockedMode::modeUnlockText)
        .Doc("dialog text naming the opened mode");
    t.Field("modeImage", &UnlockedMode::modeImage)
        .Doc("dialog image showing the opened mode's picture");
    t.Method("GoToLevel", &UnlockedMode::GoToLevel);
}

void UnlockedMode::Awake() {
    // Only a warning: nothing is switched off here, and a matching level still stores its unlocks.
    // When both parts are absent, the message names gameController alone.
    if (!gameController || !gameObject().GetComponent<engine::Canvas>())
        engine::Log::Warning("UnlockedMode on " + GetName() + " has no " +
                             (gameController ? "dialog canvas" : "gameController") +
                             "; a newly opened mode is not offered");
}

void UnlockedMode::OnEventRaised() {
    GameEventListenerMB::OnEventRaised();
    // The test is for equality, not for "at least": with level 4 selected this is 5, so only
    // thresholds of exactly 5 match.
    const int opened = PrefsManager::GetSelectedLevel() + 1;
    // A mode already open is not announced again when its level is played once more.
    for (const UnlockingModeProps& props : allModesUnlocking)
        if (const IntValue* threshold = props.modeUnlockIntValues.Get();
            threshold && threshold->value == opened &&
            !PrefsManager::GetModeUnlocked(static_cast<int>(props.modeType)))
            InitiateUnlockMode(props);
}

// A store with no mode key at all has nothing keyed by button position for the menu to convert:
// from now on its keys are by type. One that has some is left for the menu to convert.
void UnlockedMode::ClaimModeKeysWhenNoneExist() {
    // Only the marker's presence counts, not its value, so the scan below is over for good once
    // the marker is written.
    if (engine::Prefs::HasKey(PrefsManager::kModeKeysByType)) return;
    const size_t modes = engine::EnumNames<ModeType>::Names().size();
    for (size_t mode = 0; mode < modes; ++mode)
        if (engine::Prefs::HasKey(PrefsManager::ModeKey(static_cast<int>(mode)))) return;
    engine::Prefs::SetInt(PrefsManager::kModeKeysByType, 1);
}

void UnlockedMode::InitiateUnlockMode(const UnlockingModeProps& props) {
    // Picture and text are each optional; without them the unlock still goes through.
    if (engine::Image* image = modeImage.Get()) image->sprite = props.modeSprite;
    if (engine::Text* label = modeUnlockText.Get())
        label->text =
            std::string("You have Unlocked ") + ModeTypeName(props.modeType) +
            " Mode.\nDo you want to continue playing the current mode or try the new one? ";
    // A copy, because the button is pressed long after this call. If one clear opens two modes,
    // both are unlocked, but the dialog and the button keep the later one in the list.
    selectedProps = props;
    // Station manager yards count apart from the career's levels.
    if (props.modeType == ModeType::StationManager)
        PrefsManager::SetLevelSMUnlock(props.levelIndex);
    else
        PrefsManager::SetLevelUnlock(props.levelIndex);
    // Has to come before the mode is unlocked: any mode key already in the store makes the claim
    // give up.
    ClaimModeKeysWhenNoneExist();
    PrefsManager::SetModeUnlock(static_cast<int>(props.modeType));
    if (auto* dialog = gameObject().GetComponent<engine::Canvas>()) dialog->SetEnabled(true);
    // The keyboard's focus comes into the dialog: Enter must not press a button beneath it.
    engine::EventSystem& events = world().Service<engine::EventSystem>();
    // Focus is moved only when some control already holds it; otherwise nothing beneath could take
    // the key.
    if (events.focused())
        if (auto* first = gameObject().GetComponentInChildren<engine::Selectable>())
            events.SetFocus(first);
    // Checked first by GoToLevel, which then goes to the tutorial index and leaves levelIndex
    // aside.
    isInfinite = props.modeType == ModeType::InfiniteDrive;
}

void UnlockedMode::GoToLevel() {
    GameControllerScript* session = gameController.Get();
    if (!session) return;
    if (isInfinite)
        session->GoToLevel(Norv::TUTORIAL_INDEX, true);
    else if (selectedProps.modeType == ModeType::StationManager)
        session->GoToStationManagerLevel(selectedProps.levelIndex);
    else
        session->GoToLevel(selectedProps.levelIndex);
}

}  // namespace trackside
