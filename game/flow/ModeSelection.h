#pragma once
// The mode screen of the menu: one button per mode, locked until the player has progressed far
// enough (with a text saying what to complete), and the panel with the chosen mode's level
// buttons. It checks the locks again on every raise of its channel (remote thresholds
// arriving). Mode keys are by mode type; a save that keyed them by button position is converted
// once. Opened from the play screen it shows the level the player would play next: in the mode
// last played, the level of an interrupted session, else the first open level not yet cleared.
// The button of that level and of the last open mode pulse.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/GameObject.h"
#include "engine/TypeInfo.h"
#include "game/core/GameEventListenerMB.h"
#include "game/flow/ModeType.h"

namespace trackside {

namespace engine {
class Button;
class Text;
}  // namespace engine

class IntValue;
class LevelButton;
class MainMenuScript;

// One mode button of the mode screen.
struct ModeOpt {
    TRACKSIDE_RECORD(ModeOpt)
  public:
    engine::Ptr<engine::Button> ModeButton;
    engine::Ptr<engine::GameObject> modeLevelsObjects;
    engine::Ptr<engine::GameObject> modeLockObject;
    int firstLevelOfMode = 0;
    // The mode opens once this level index is unlocked.
    engine::Ptr<IntValue> levelUnlockValue;
    // Opening the mode unlocks all of its levels, not only the first.
    bool unlockAllAtOnce = false;
    ModeType modeType = ModeType::Career;
    engine::Ptr<engine::Text> lockText;
};

class ModeSelection final : public GameEventListenerMB {
    TRACKSIDE_REFLECTED(ModeSelection)
  public:
    static constexpr float kPulseTime = 1.0f;
    // The chosen level and mode grow to this much of their size and back: a pulse that shrank
    // them would show them smaller than the locked buttons beside them.
    static constexpr float kPulseLargest = 1.08f;

    void Awake() override;
    void Start() override;
    void OnEventRaised() override;

    // Whether mode button `modeNo` is open; opening it unlocks its levels and stores the mode.
    bool ModeUnlocked(int modeNo);
    // Shows the mode and level the player would play next and marks that level's button as the
    // chosen one; returns its career level index ("SelectedLevel" for a station manager yard).
    int PreselectNextLevel();
    // Opens the level panel for a mode; -1 is the portrait parking entry.
    void ModeButtonClick(int ModeIndex);
    void PlayButtonFunction();
    void BackButtonFunction();

    engine::Ptr<MainMenuScript> _menuScript;
    std::vector<ModeOpt> ModesButtons;
    // Indexed by level index.
    std::vector<engine::Ptr<LevelButton>> levelButtons;
    engine::Ptr<engine::Text> ModeSelectionHeader;
    engine::Ptr<engine::GameObject> CampaignModePanel;

  private:
    void ConvertModeKeysByPosition();
    void CheckStatusOfModes();
    void UpdateTextOfButtons();
    void UnlockLevelsOf(size_t mode);
    void ShowModeLevels(size_t mode);
    int ThresholdOf(size_t mode) const;
    // The mode button whose career levels hold `level`; -1 when none does.
    int ModeOfLevel(int level) const;
    std::vector<LevelButton*> LevelButtonsOf(size_t mode) const;
    static void Pulse(engine::GameObject& object);
    void PulseLevel(engine::GameObject& level);
    void StopLevelPulse();

    engine::Ptr<engine::GameObject> selectedMode;
    engine::Ptr<engine::GameObject> selectedLevel;
    glm::vec3 levelRestScale_{1.0f};
    bool started_ = false;
};

}  // namespace trackside
