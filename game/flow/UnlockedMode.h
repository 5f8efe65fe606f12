#pragma once
// The game scene's answer to a level clear that opens a new mode: a dialog (the canvas on this
// object, disabled until needed) that names the mode and offers to go to it. It is shown once per
// mode: a mode already open is not announced again.
#include <string>
#include <vector>

#include "engine/TypeInfo.h"
#include "game/core/GameEventListenerMB.h"
#include "game/flow/ModeType.h"

namespace trackside {

namespace engine {
class Image;
class Text;
}  // namespace engine

class GameControllerScript;
class IntValue;

struct UnlockingModeProps {
    TRACKSIDE_RECORD(UnlockingModeProps)
  public:
    ModeType modeType = ModeType::Career;
    // The picture shown in the dialog.
    std::string modeSprite;
    // The new mode's first level.
    int levelIndex = 0;
    // The level index whose unlocking opens the mode.
    engine::Ptr<IntValue> modeUnlockIntValues;
};

class UnlockedMode final : public GameEventListenerMB {
    TRACKSIDE_REFLECTED(UnlockedMode)
  public:
    void Awake() override;
    void OnEventRaised() override;

    void InitiateUnlockMode(const UnlockingModeProps& props);
    // The dialog's button that goes to the new mode.
    void GoToLevel();

    engine::Ptr<GameControllerScript> gameController;
    std::vector<UnlockingModeProps> allModesUnlocking;
    engine::Ptr<engine::Text> modeUnlockText;
    engine::Ptr<engine::Image> modeImage;

  private:
    static void ClaimModeKeysWhenNoneExist();

    UnlockingModeProps selectedProps;
    bool isInfinite = false;
};

}  // namespace trackside
