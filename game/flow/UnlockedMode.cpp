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
    t.Field("modeType", &UnlockingModeProps::modeType);
    t.Field("modeSprite", &UnlockingModeProps::modeSprite);
    t.Field("levelIndex", &UnlockingModeProps::levelIndex);
    t.Field("modeUnlockIntValues", &UnlockingModeProps::modeUnlockIntValues);
}

TRACKSIDE_TYPE(UnlockedMode, GameEventListenerMB) {
    t.Field("gameController", &UnlockedMode::gameController);
    t.Field("allModesUnlocking", &UnlockedMode::allModesUnlocking);
    t.Field("modeUnlockText", &UnlockedMode::modeUnlockText);
    t.Field("modeImage", &UnlockedMode::modeImage);
    t.Method("GoToLevel", &UnlockedMode::GoToLevel);
}

void UnlockedMode::Awake() {
    if (!gameController || !gameObject().GetComponent<engine::Canvas>())
        engine::Log::Warning("UnlockedMode on " + GetName() + " has no " +
                             (gameController ? "dialog canvas" : "gameController") +
                             "; a newly opened mode is not offered");
}

void UnlockedMode::OnEventRaised() {
    GameEventListenerMB::OnEventRaised();
    const int opened = PrefsManager::GetSelectedLevel() + 1;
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
    PrefsManager::SetLevelUnlock(props.levelIndex);
    PrefsManager::SetModeUnlock(static_cast<int>(props.modeType));
    if (auto* dialog = gameObject().GetComponent<engine::Canvas>()) dialog->SetEnabled(true);
    isInfinite = props.modeType == ModeType::InfiniteDrive;
}

void UnlockedMode::GoToLevel() {
    GameControllerScript* session = gameController.Get();
    if (!session) return;
    if (isInfinite)
        session->GoToLevel(Norv::TUTORIAL_INDEX, true);
    else
        session->GoToLevel(selectedProps.levelIndex);
}

}  // namespace trackside
