/*
 * Works out which modes are open from stored flags and unlocked levels, and writes the result
 * back: asking ModeUnlocked about an open mode also unlocks its levels. Start and each raised
 * event run the same two passes over ModesButtons, one for the locks and one for the lock texts.
 * The lock pass leaves the last open mode's button in selectedMode, so Start runs it before it
 * begins the pulses. Both passes go by list order: a mode's neighbours supply the end of its level
 * range and the wording of its lock text.
 */
#include "game/flow/ModeSelection.h"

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
        .Doc("level index of the mode's first level")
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

// ModeKey(2) gives "Mode_2_Unlocked". ModeUnlocked reads this key but stores through
// PrefsManager::SetModeUnlock, so the two must agree on the spelling.
std::string ModeKey(size_t mode) {
    return "Mode_" + std::to_string(mode) + "_Unlocked";
}

}  // namespace

void ModeSelection::Awake() {
    // Only the first gap is named, in the order ModesButtons, CampaignModePanel, _menuScript. With
    // modes and panel both present, the menu must be the missing one.
    if (ModesButtons.empty() || !CampaignModePanel || !_menuScript)
        engine::Log::Warning("ModeSelection on " + GetName() + " has no " +
                             (ModesButtons.empty() ? "ModesButtons"
                              : CampaignModePanel  ? "_menuScript"
                                                   : "CampaignModePanel") +
                             "; the mode screen does only what it can without");
}

void ModeSelection::Start() {
    CheckStatusOfModes();
    UpdateTextOfButtons();
    const int level = PrefsManager::GetSelectedLevel();
    // A stored index outside the button list, or an empty slot in it, leaves selectedLevel null
    // and no level pulses.
    if (level >= 0 && level < static_cast<int>(levelButtons.size()))
        if (LevelButton* button = levelButtons[static_cast<size_t>(level)].Get())
            selectedLevel = &button->gameObject();
    // Pulses start here and not in OnEventRaised: each one loops without end and takes its peak
    // from the scale at that moment, so starting another midway would build on an already enlarged
    // button.
    for (const engine::Ptr<engine::GameObject>& pulsing : {selectedLevel, selectedMode})
        if (engine::GameObject* o = pulsing.Get()) Pulse(*o);
}

void ModeSelection::OnEventRaised() {
    GameEventListenerMB::OnEventRaised();
    // Thresholds are read afresh in both passes, so a changed value reaches locks and texts alike.
    // A higher threshold does not close a mode already stored as open, because ModeUnlocked tests
    // the stored flag first.
    CheckStatusOfModes();
    UpdateTextOfButtons();
}

// -1 stands for a mode without a threshold asset; such a mode opens only through its stored flag.
int ModeSelection::ThresholdOf(size_t mode) const {
    const IntValue* value = ModesButtons[mode].levelUnlockValue.Get();
    return value ? value->value : -1;
}

void ModeSelection::CheckStatusOfModes() {
    // No key for mode 0 means nothing has been stored yet, so the first mode and level index 0 are
    // stored as open before the loop reads any flags.
    if (!engine::Prefs::HasKey(ModeKey(0))) {
        PrefsManager::SetModeUnlock(0);
        PrefsManager::SetLevelUnlock(0);
    }
    // Going upwards matters: levels unlocked for one mode can meet the threshold of a later mode
    // in the same pass.
    for (size_t i = 0; i < ModesButtons.size(); ++i) {
        const bool open = ModeUnlocked(static_cast<int>(i));
        const ModeOpt& mode = ModesButtons[i];
        if (engine::Button* button = mode.ModeButton.Get()) {
            button->interactable = open;
            // Overwritten by each open mode that has a button, so the last one stays: with modes 0
            // and 1 open and 2 locked, it is the button of mode 1.
            if (open) selectedMode = &button->gameObject();
        }
        if (engine::GameObject* lock = mode.modeLockObject.Get()) lock->SetActive(!open);
    }
    if (ModesButtons.empty()) return;
    // The first mode is always open, whatever was stored.
    if (engine::Button* first = ModesButtons[0].ModeButton.Get()) first->interactable = true;
    if (engine::GameObject* lock = ModesButtons[0].modeLockObject.Get()) lock->SetActive(false);
}

bool ModeSelection::ModeUnlocked(int modeNo) {
    if (modeNo < 0 || modeNo >= static_cast<int>(ModesButtons.size())) return false;
    const auto mode = static_cast<size_t>(modeNo);
    if (PrefsManager::GetBool(ModeKey(mode))) {
        // Repeated on every check of an open mode, so levels that join its range later are
        // unlocked as well.
        UnlockLevelsOf(mode);
        return true;
    }
    const int threshold = ThresholdOf(mode);
    if (threshold >= 0 && PrefsManager::GetLevelUnlocked(threshold)) {
        UnlockLevelsOf(mode);
        PrefsManager::SetModeUnlock(modeNo);
        return true;
    }
    return false;
}

// The first level, or with unlockAllAtOnce every level up to the next mode's first.
void ModeSelection::UnlockLevelsOf(size_t mode) {
    const int first = ModesButtons[mode].firstLevelOfMode;
    if (!ModesButtons[mode].unlockAllAtOnce) {
        PrefsManager::SetLevelUnlock(first);
        return;
    }
    // With first levels 0, 10 and 20, mode 1 covers 10 to 19 and mode 2 runs to the last level
    // button. This needs modes listed by rising first level; an end at or below the start unlocks
    // nothing.
    const int end = mode + 1 < ModesButtons.size() ? ModesButtons[mode + 1].firstLevelOfMode
                                                   : static_cast<int>(levelButtons.size());
    for (int level = first; level < end; ++level) PrefsManager::SetLevelUnlock(level);
}

void ModeSelection::UpdateTextOfButtons() {
    // Starts at 1 because each text refers to the mode before it, and the first mode has none.
    for (size_t i = 1; i < ModesButtons.size(); ++i) {
        engine::Text* label = ModesButtons[i].lockText.Get();
        if (!label) continue;
        const ModeOpt& previous = ModesButtons[i - 1];
        // The levels of the previous mode to clear before the unlocking level opens.
        const int toClear = ThresholdOf(i) - previous.firstLevelOfMode;
        // If the previous mode starts at level 20 and the threshold is 25, the text asks for level
        // 5, counted within that mode. A missing threshold gives a negative number and takes the
        // other branch.
        if (toClear > 0) {
            label->text = "Complete Level " + std::to_string(toClear) + " of Mode " +
                          ModeTypeName(previous.modeType) + " to Unlock";
        } else if (const engine::Text* before = previous.lockText.Get()) {
            // With no level count of its own, the mode repeats the text before it. That text was
            // settled earlier in this loop, so one text can pass along several modes. If the
            // previous mode has no label, this one keeps its text.
            label->text = before->text;
        }
    }
}

// The lock is not consulted here; CheckStatusOfModes expresses it through the button's
// interactable flag. Index -1 changes only the header and leaves the level groups as they were,
// and an unknown index still opens the panel but is logged.
void ModeSelection::ModeButtonClick(int ModeIndex) {
    if (engine::GameObject* panel = CampaignModePanel.Get()) panel->SetActive(true);
    engine::Text* header = ModeSelectionHeader.Get();
    if (ModeIndex == -1) {
        if (header) header->text = "Portrait Parking";
    } else if (ModeIndex >= 0 && ModeIndex < static_cast<int>(ModesButtons.size())) {
        for (size_t i = 0; i < ModesButtons.size(); ++i)
            if (engine::GameObject* group = ModesButtons[i].modeLevelsObjects.Get())
                group->SetActive(static_cast<int>(i) == ModeIndex);
        if (header)
            header->text = ModeTypeName(ModesButtons[static_cast<size_t>(ModeIndex)].modeType);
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

void ModeSelection::Pulse(engine::GameObject& object) {
    engine::Transform& t = object.transform();
    // The target is relative to the object's own scale: 1.0 grows to 1.08 in one second and
    // returns in the next.
    tween::ScaleTo(t, t.localScale() * kPulseLargest, kPulseTime)
        .SetEase(tween::Ease::InOutQuad)
        .SetLoops(-1, tween::LoopType::Yoyo);
}

}  // namespace trackside
