/*
 * Answers a level clear by opening the modes whose threshold it reaches and offering one in a
 * dialog. OnEventRaised finds the matching entries, and InitiateUnlockMode fills the dialog,
 * records the unlocks through PrefsManager and keeps the choice in selectedProps and isInfinite.
 * GoToLevel reads those two fields when the player accepts, so it depends on InitiateUnlockMode
 * having run first.
 */
#include "game/flow/UnlockedMode.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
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
        .Doc("the new mode's first level index, unlocked with the mode")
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
    // With both missing, the message names only gameController.
    if (!gameController || !gameObject().GetComponent<engine::Canvas>())
        engine::Log::Warning("UnlockedMode on " + GetName() + " has no " +
                             (gameController ? "dialog canvas" : "gameController") +
                             "; a newly opened mode is not offered");
}

void UnlockedMode::OnEventRaised() {
    GameEventListenerMB::OnEventRaised();
    // The selected level must still be the cleared one here: level 9 gives opened = 10, which
    // matches a threshold asset holding 10.
    const int opened = PrefsManager::GetSelectedLevel() + 1;
    // The loop goes on after a match, so entries sharing a threshold are all unlocked, while the
    // dialog and selectedProps keep the last of them. An entry without a threshold asset is
    // skipped.
    for (const UnlockingModeProps& props : allModesUnlocking)
        if (const IntValue* threshold = props.modeUnlockIntValues.Get();
            threshold && threshold->value == opened)
            InitiateUnlockMode(props);
}

void UnlockedMode::InitiateUnlockMode(const UnlockingModeProps& props) {
    if (engine::Image* image = modeImage.Get()) image->sprite = props.modeSprite;
    if (engine::Text* label = modeUnlockText.Get())
        label->text =
            std::string("You have Unlocked ") + ModeTypeName(props.modeType) +
            " Mode.\nDo you want to continue playing the current mode or try the new one? ";
    selectedProps = props;
    // Recorded before the player answers, so the mode stays unlocked if the offer is declined.
    PrefsManager::SetLevelUnlock(props.levelIndex);
    PrefsManager::SetModeUnlock(static_cast<int>(props.modeType));
    if (auto* dialog = gameObject().GetComponent<engine::Canvas>()) dialog->SetEnabled(true);
    isInfinite = props.modeType == ModeType::InfiniteDrive;
}

void UnlockedMode::GoToLevel() {
    GameControllerScript* session = gameController.Get();
    if (!session) return;
    // InfiniteDrive starts at the tutorial index instead of its own levelIndex; another mode with
    // levelIndex 40 goes to level 40.
    if (isInfinite)
        session->GoToLevel(Norv::TUTORIAL_INDEX, true);
    else
        session->GoToLevel(selectedProps.levelIndex);
}

}  // namespace trackside
