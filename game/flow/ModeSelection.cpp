/*
 * Decides which modes are open from stored progress and shows the result on the buttons, lock
 * overlays and texts. CheckStatusOfModes is the common step: Start, OnEventRaised and
 * PreselectNextLevel run it first, and through ModeUnlocked it also writes unlocks back to the
 * preferences. Two numberings meet here: positions index ModesButtons, while the stored mode keys
 * use the number of the mode's type. selectedLevel, levelRestScale_ and started_ link
 * PreselectNextLevel to Start, so that whichever runs first, a single level button pulses.
 */
#include "game/flow/ModeSelection.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/PrefsManager.h"
#include "game/core/ValueAsset.h"
#include "game/flow/LevelButton.h"
#include "game/flow/LevelButtonSO.h"
#include "game/flow/MainMenuScript.h"
#include "tween/WorldTweens.h"

namespace trackside {

TRACKSIDE_TYPE(ModeOpt, void) {
    using O = ModeOpt;
    t.Field("ModeButton", &O::ModeButton).Doc("the mode's button").Required();
    t.Field("modeLevelsObjects", &O::modeLevelsObjects)
        .Doc("group of this mode's level buttons, shown when the mode is chosen");
    t.Field("modeLockObject", &O::modeLockObject)
        .Doc("lock overlay shown while the mode is locked");
    t.Field("firstLevelOfMode", &O::firstLevelOfMode)
        .Doc("level index of the mode's first level (a yard's number in the station manager mode)")
        .Range(0, 999);
    t.Field("levelUnlockValue", &O::levelUnlockValue)
        .Doc("the mode opens once this level index is unlocked");
    t.Field("unlockAllAtOnce", &O::unlockAllAtOnce)
        .Doc("opening the mode unlocks all of its levels, not only the first");
    t.Field("modeType", &O::modeType).Doc("the mode's type; its name is the mode's display name");
    t.Field("lockText", &O::lockText).Doc("label on the locked button saying how to unlock it");
}

TRACKSIDE_TYPE(ModeSelection, GameEventListenerMB) {
    using M = ModeSelection;
    t.Field("_menuScript", &M::_menuScript).Doc("the menu");
    t.Field("ModesButtons", &M::ModesButtons)
        .Doc("the modes in button order; element 0 is always open");
    t.Field("levelButtons", &M::levelButtons).Doc("all level buttons, indexed by level index");
    t.Field("ModeSelectionHeader", &M::ModeSelectionHeader)
        .Doc("title of the level panel: the chosen mode's name");
    t.Field("CampaignModePanel", &M::CampaignModePanel).Doc("panel with the level buttons");
    t.Method("ModeButtonClick", &M::ModeButtonClick);
    t.Method("PlayButtonFunction", &M::PlayButtonFunction);
    t.Method("BackButtonFunction", &M::BackButtonFunction);
}

namespace {

bool IsStationManager(const ModeOpt& mode) {
    return mode.modeType == ModeType::StationManager;
}

// This number goes into the stored keys, so renumbering ModeType would attach saved unlocks to
// other modes.
int TypeNumber(const ModeOpt& mode) {
    return static_cast<int>(mode.modeType);
}

// Depth first, an object before its children, so the list follows the order of the hierarchy.
// PreselectNextLevel relies on that order when it takes the first match.
void CollectLevelButtons(const engine::GameObject& object, std::vector<LevelButton*>& out) {
    if (LevelButton* button = object.GetComponent<LevelButton>()) out.push_back(button);
    for (const engine::Transform* child : object.transform().Children())
        CollectLevelButtons(child->gameObject(), out);
}

}  // namespace

void ModeSelection::Awake() {
    // Only the first missing item is named, in the order ModesButtons, CampaignModePanel,
    // _menuScript.
    if (ModesButtons.empty() || !CampaignModePanel || !_menuScript)
        engine::Log::Warning("ModeSelection on " + GetName() + " has no " +
                             (ModesButtons.empty() ? "ModesButtons"
                              : CampaignModePanel  ? "_menuScript"
                                                   : "CampaignModePanel") +
                             "; the mode screen does only what it can without");
}

void ModeSelection::Start() {
    // Has to come before the pulses below, because it sets selectedMode.
    CheckStatusOfModes();
    UpdateTextOfButtons();
    // A level already chosen by PreselectNextLevel is kept; otherwise the stored career level is
    // used, if it has a button in levelButtons.
    if (!selectedLevel) {
        const int level = PrefsManager::GetSelectedLevel();
        if (level >= 0 && level < static_cast<int>(levelButtons.size()))
            if (LevelButton* button = levelButtons[static_cast<size_t>(level)].Get())
                selectedLevel = &button->gameObject();
    }
    if (engine::GameObject* level = selectedLevel.Get()) PulseLevel(*level);
    if (engine::GameObject* mode = selectedMode.Get()) Pulse(*mode);
    // From here on PreselectNextLevel has to move the pulse itself; before this it only records
    // the level and the code above starts the pulse.
    started_ = true;
}

void ModeSelection::OnEventRaised() {
    GameEventListenerMB::OnEventRaised();
    CheckStatusOfModes();
    UpdateTextOfButtons();
}

// Returns -1 for a mode without a value asset, which ModeUnlocked takes as no threshold. 0 is a
// real threshold there.
int ModeSelection::ThresholdOf(size_t mode) const {
    const IntValue* value = ModesButtons[mode].levelUnlockValue.Get();
    return value ? value->value : -1;
}

// Picks the mode with the highest first level that is not above `level`. With first levels 0, 10
// and 25, level 12 gives the second mode: 10 beats 0, and 25 is skipped. There is no upper bound,
// so a level past the last start belongs to that last mode. Station manager modes are left out
// because their first level is a yard number.
int ModeSelection::ModeOfLevel(int level) const {
    int found = -1;
    for (size_t i = 0; i < ModesButtons.size(); ++i) {
        const ModeOpt& mode = ModesButtons[i];
        if (IsStationManager(mode) || mode.firstLevelOfMode > level) continue;
        if (found < 0 ||
            mode.firstLevelOfMode > ModesButtons[static_cast<size_t>(found)].firstLevelOfMode)
            found = static_cast<int>(i);
    }
    return found;
}

std::vector<LevelButton*> ModeSelection::LevelButtonsOf(size_t mode) const {
    std::vector<LevelButton*> buttons;
    if (const engine::GameObject* group = ModesButtons[mode].modeLevelsObjects.Get())
        CollectLevelButtons(*group, buttons);
    return buttons;
}

// Saves from before the keys were by type hold "Mode_{i}_Unlocked" for the mode of button i.
// Each open mode is carried over to its type's key, and a key whose type's mode was not open is
// written back to 0 (the same key meant another mode before).
void ModeSelection::ConvertModeKeysByPosition() {
    if (engine::Prefs::HasKey(PrefsManager::kModeKeysByType)) return;
    std::vector<int> openTypes;
    // All old keys are read before one is written, since both layouts share the same key names.
    // Say button 0 is Career (type 1), button 1 is EasyParking (type 0), and only button 0 was
    // open: openTypes becomes {1}, key 0 is reset to false and key 1 is set.
    for (size_t i = 0; i < ModesButtons.size(); ++i)
        if (PrefsManager::GetModeUnlocked(static_cast<int>(i)))
            openTypes.push_back(TypeNumber(ModesButtons[i]));
    const auto isOpen = [&](int type) {
        return std::find(openTypes.begin(), openTypes.end(), type) != openTypes.end();
    };
    for (size_t i = 0; i < ModesButtons.size(); ++i) {
        const int key = static_cast<int>(i);
        // A key that was missing stays missing, because CheckStatusOfModes takes a missing key of
        // the first mode as a first start.
        if (engine::Prefs::HasKey(PrefsManager::ModeKey(key)) && !isOpen(key))
            PrefsManager::SetBool(PrefsManager::ModeKey(key), false);
    }
    for (const int type : openTypes) PrefsManager::SetModeUnlock(type);
    engine::Prefs::SetInt(PrefsManager::kModeKeysByType, 1);
}

void ModeSelection::CheckStatusOfModes() {
    ConvertModeKeysByPosition();
    if (ModesButtons.empty()) return;
    // Tests that the key exists, not its value, so the first mode and level 0 are granted only
    // when nothing was stored for that mode.
    if (!engine::Prefs::HasKey(PrefsManager::ModeKey(TypeNumber(ModesButtons[0])))) {
        PrefsManager::SetModeUnlock(TypeNumber(ModesButtons[0]));
        PrefsManager::SetLevelUnlock(0);
    }
    // Runs in button order, and ModeUnlocked stores what it opens, so the levels unlocked by one
    // mode can meet the threshold of a later one in the same pass.
    for (size_t i = 0; i < ModesButtons.size(); ++i) {
        const bool open = ModeUnlocked(static_cast<int>(i));
        const ModeOpt& mode = ModesButtons[i];
        if (engine::Button* button = mode.ModeButton.Get()) {
            button->interactable = open;
            // Overwritten by each later open mode, so the last open one with a button remains.
            if (open) selectedMode = &button->gameObject();
        }
        if (engine::GameObject* lock = mode.modeLockObject.Get()) lock->SetActive(!open);
    }
    // The first mode is always open, whatever was stored.
    if (engine::Button* first = ModesButtons[0].ModeButton.Get()) first->interactable = true;
    if (engine::GameObject* lock = ModesButtons[0].modeLockObject.Get()) lock->SetActive(false);
}

// Not a plain query: for an open mode it writes level unlocks on each call, and the first time the
// threshold is met it stores the mode too. An index outside ModesButtons gives false.
bool ModeSelection::ModeUnlocked(int modeNo) {
    if (modeNo < 0 || modeNo >= static_cast<int>(ModesButtons.size())) return false;
    const auto mode = static_cast<size_t>(modeNo);
    const int type = TypeNumber(ModesButtons[mode]);
    if (PrefsManager::GetModeUnlocked(type)) {
        // Repeated for a mode that is already stored, so a level button added to an
        // unlockAllAtOnce group later is unlocked as well.
        UnlockLevelsOf(mode);
        return true;
    }
    const int threshold = ThresholdOf(mode);
    if (threshold >= 0 && PrefsManager::GetLevelUnlocked(threshold)) {
        UnlockLevelsOf(mode);
        PrefsManager::SetModeUnlock(type);
        return true;
    }
    return false;
}

// The first level, or with unlockAllAtOnce every level button of the mode; a station manager
// mode's levels are yards, with their own keys.
void ModeSelection::UnlockLevelsOf(size_t mode) {
    const ModeOpt& opt = ModesButtons[mode];
    if (!opt.unlockAllAtOnce) {
        if (IsStationManager(opt))
            PrefsManager::SetLevelSMUnlock(opt.firstLevelOfMode);
        else
            PrefsManager::SetLevelUnlock(opt.firstLevelOfMode);
        return;
    }
    // The level's own flag picks the kind of key here, not the mode's type. Buttons without level
    // data are skipped.
    for (const LevelButton* button : LevelButtonsOf(mode))
        if (const LevelButtonSO* level = button->theLevel.Get()) {
            if (level->isStationManagerLevel)
                PrefsManager::SetLevelSMUnlock(level->buildIndexOfLevel);
            else
                PrefsManager::SetLevelUnlock(level->buildIndexOfLevel);
        }
}

// The text counts the levels to complete in the mode that holds the level before the unlocking
// one, from that mode's first level, and names that mode.
void ModeSelection::UpdateTextOfButtons() {
    // Starts at 1 because the first mode is always open and needs no text.
    for (size_t i = 1; i < ModesButtons.size(); ++i) {
        engine::Text* label = ModesButtons[i].lockText.Get();
        if (!label) continue;
        const int threshold = ThresholdOf(i);
        // Asks for the level before the threshold, as that is the one to complete. With modes
        // starting at 0 and 10 and a threshold of 10, level 9 belongs to the first mode and the
        // text says "Complete Level 10"; asking for level 10 would give the second mode and a
        // count of 0.
        const int holder = ModeOfLevel(threshold - 1);
        if (threshold > 0 && holder >= 0) {
            const ModeOpt& mode = ModesButtons[static_cast<size_t>(holder)];
            label->text = "Complete Level " + std::to_string(threshold - mode.firstLevelOfMode) +
                          " of Mode " + ModeTypeName(mode.modeType) + " to Unlock";
        } else if (const engine::Text* before = ModesButtons[i - 1].lockText.Get()) {
            // Without a usable threshold the label repeats the one before it. That label was
            // already handled in this pass, so a run of such modes shows the same text.
            label->text = before->text;
        }
    }
}

int ModeSelection::PreselectNextLevel() {
    // Locks are refreshed first, because the choice below depends on which modes and levels are
    // open now.
    CheckStatusOfModes();
    if (ModesButtons.empty()) return PrefsManager::GetSelectedLevel();
    const bool yards = PrefsManager::GetStationManagerMode();
    const int last = yards ? PrefsManager::GetSelectedSMLevel() : PrefsManager::GetSelectedLevel();
    int mode = yards ? -1 : ModeOfLevel(last);
    for (size_t i = 0; i < ModesButtons.size() && yards; ++i)
        if (IsStationManager(ModesButtons[i])) mode = static_cast<int>(i);
    // Falls back to the first mode when the last one played is not found or not open.
    if (mode < 0 || !ModeUnlocked(mode)) mode = 0;

    const std::vector<LevelButton*> buttons = LevelButtonsOf(static_cast<size_t>(mode));
    const auto first = [&](auto&& wanted) -> const LevelButton* {
        const auto it = std::find_if(buttons.begin(), buttons.end(), wanted);
        return it == buttons.end() ? nullptr : *it;
    };
    const auto lastPlayed = [&](const LevelButton* button) {
        const LevelButtonSO* level = button->theLevel.Get();
        // The yard flag must match too, since a yard and a career level can have the same number.
        return level && level->isStationManagerLevel == yards && level->buildIndexOfLevel == last;
    };
    // Order of preference: the level of an unfinished session, then the first open level not
    // completed, then the last one played, which covers a mode with everything cleared.
    const LevelButton* next = PrefsManager::GetLevelInProgress() ? first(lastPlayed) : nullptr;
    if (!next) next = first([](const LevelButton* b) { return b->IsOpen() && !b->IsCompleted(); });
    if (!next) next = first(lastPlayed);

    ShowModeLevels(static_cast<size_t>(mode));
    if (!next) return PrefsManager::GetSelectedLevel();
    // Opened again in the same visit, the pulse moves to the level now chosen.
    engine::GameObject& chosen = next->gameObject();
    // StopLevelPulse works on selectedLevel, so it must run before the new level is assigned
    // below.
    if (started_ && &chosen != selectedLevel.Get()) {
        StopLevelPulse();
        PulseLevel(chosen);
    }
    selectedLevel = &chosen;
    const LevelButtonSO* level = next->theLevel.Get();
    // A yard number is not a career index, so for a yard the stored career level is returned
    // unchanged.
    return level->isStationManagerLevel ? PrefsManager::GetSelectedLevel()
                                        : level->buildIndexOfLevel;
}

void ModeSelection::ShowModeLevels(size_t mode) {
    for (size_t i = 0; i < ModesButtons.size(); ++i)
        if (engine::GameObject* group = ModesButtons[i].modeLevelsObjects.Get())
            group->SetActive(i == mode);
    if (engine::Text* header = ModeSelectionHeader.Get())
        header->text = ModeTypeName(ModesButtons[mode].modeType);
}

// The panel opens and the menu's buttonClick runs whatever the index. -1 changes only the title
// and leaves the level groups as they were; an unknown index is logged.
void ModeSelection::ModeButtonClick(int ModeIndex) {
    if (engine::GameObject* panel = CampaignModePanel.Get()) panel->SetActive(true);
    engine::Text* header = ModeSelectionHeader.Get();
    if (ModeIndex == -1) {
        if (header) header->text = "Portrait Parking";
    } else if (ModeIndex >= 0 && ModeIndex < static_cast<int>(ModesButtons.size())) {
        ShowModeLevels(static_cast<size_t>(ModeIndex));
    } else {
        engine::Log::Info("ModeSelection: no mode " + std::to_string(ModeIndex));
    }
    if (MainMenuScript* menu = _menuScript.Get()) menu->buttonClick();
}

void ModeSelection::PlayButtonFunction() {
    if (MainMenuScript* menu = _menuScript.Get()) menu->levelScreenOption(0);
}

void ModeSelection::BackButtonFunction() {
    if (engine::GameObject* panel = CampaignModePanel.Get()) panel->SetActive(false);
}

// The scale is read before the tween starts to change it. There is one rest scale, so only one
// level may pulse at a time.
void ModeSelection::PulseLevel(engine::GameObject& level) {
    levelRestScale_ = level.transform().localScale();
    Pulse(level);
}

void ModeSelection::StopLevelPulse() {
    engine::GameObject* level = selectedLevel.Get();
    if (!level) return;
    tween::KillAll(*level);
    // A pulse can be stopped at any size. Without this, a button stopped at 1.05 would be taken as
    // resting there when chosen again and would grow to about 1.13.
    level->transform().SetLocalScale(levelRestScale_);
}

void ModeSelection::Pulse(engine::GameObject& object) {
    engine::Transform& t = object.transform();
    // Yoyo runs from the current scale to 1.08 times it and back, over and over, so the pulse
    // lasts until it is killed.
    tween::ScaleTo(t, t.localScale() * kPulseLargest, kPulseTime)
        .SetEase(tween::Ease::InOutQuad)
        .SetLoops(-1, tween::LoopType::Yoyo);
}

}  // namespace trackside
