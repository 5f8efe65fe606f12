/*
 * Connects the controls panel with the vehicle kit's GlobalSettings and the stored preferences. A
 * player's choice goes to both: the settings change the driving at once, and the preferences let
 * ApplyStoredSettings bring the choice back later. When the panel opens, the steering toggles are
 * drawn from the live settings, while the gearbox picture and name are drawn from the stored
 * entry.
 */
#include "game/road/ToggleControls.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "vehicle/GlobalSettings.h"

namespace trackside {

using T = ToggleControls;
TRACKSIDE_TYPE(ToggleControls, engine::Behaviour) {
    t.Field("SteerToggle", &T::SteerToggle).Doc("toggle of the steering-wheel mode");
    t.Field("TiltToggle", &T::TiltToggle).Doc("toggle of the tilt mode");
    t.Field("ButtonToggle", &T::ButtonToggle).Doc("toggle of the on-screen buttons mode");
    t.Field("gearboxImage", &T::gearboxImage).Doc("picture of the gearbox mode");
    t.Field("gearText", &T::gearText).Doc("name of the gearbox mode");
    t.Field("manualSprite", &T::manualSprite).Doc("picture of the manual gearbox");
    t.Field("semiSprite", &T::semiSprite).Doc("picture of the semi-automatic gearbox");
    t.Field("AutoSprite", &T::AutoSprite).Doc("picture of the automatic gearbox");
    t.Field("oldIndex", &T::oldIndex)
        .Doc("gearbox mode: 0 manual, 1 semi-automatic, 2 automatic")
        .Range(0, 2);
    t.Method("GearboxGUI", &T::GearboxGUI);
    t.Method("GearChange", &T::GearChange);
    t.Method("ChangeCarSettingGear", &T::ChangeCarSettingGear);
    t.Method("SteeringControls", &T::SteeringControls);
    t.Method("TiltControls", &T::TiltControls);
    t.Method("ButtonControls", &T::ButtonControls);
}

namespace {
// These two keys and the numbers stored under them are saved data. Changing either would lose or
// misread choices that players have already made.
constexpr const char* kGearBoxEntry = "GearBoxEntry";
constexpr const char* kControlsType = "Controls_Type";
// Modes of the gearbox, as the panel numbers them.
constexpr int kManual = 0;
constexpr int kSemiAutomatic = 1;
// Length of the cycle in GearChange. A further mode also needs its own branch in GearboxGUI and
// FixCarSettings, which treat anything but 0 and 1 as automatic.
constexpr int kModes = 3;
// Steering modes as "Controls_Type" numbers them (not as the kit does).
constexpr int kStoredButtons = 0;
constexpr int kStoredSteeringWheel = 1;
constexpr int kStoredTilt = 2;

vehicle::GlobalSettings& Settings() {
    return engine::World::Current().Service<vehicle::GlobalSettings>();
}

// Sets the toggle without raising its change event, so drawing the panel does not come back
// through the control handlers and write the preferences.
void Show(const engine::Ptr<engine::Toggle>& toggle, bool on) {
    if (engine::Toggle* t = toggle.Get()) t->SetIsOnWithoutNotify(on);
}
}  // namespace

void ToggleControls::OnEnable() {
    const vehicle::SteeringMode mode = Settings().steeringMode;
    Show(ButtonToggle, mode == vehicle::SteeringMode::Buttons);
    Show(TiltToggle, mode == vehicle::SteeringMode::Tilt);
    Show(SteerToggle, mode == vehicle::SteeringMode::SteeringWheel);
    GearboxGUI();
}

void ToggleControls::GearboxGUI() {
    // The stored entry decides what is shown and overwrites oldIndex. Without one, semi-automatic
    // is applied and shown but not stored, so the entry stays absent until GearChange writes it.
    if (engine::Prefs::HasKey(kGearBoxEntry)) {
        oldIndex = engine::Prefs::GetInt(kGearBoxEntry);
    } else {
        FixCarSettings(kSemiAutomatic);
        oldIndex = kSemiAutomatic;
    }
    const char* name = oldIndex == kManual          ? "Manual Gear"
                       : oldIndex == kSemiAutomatic ? "Semi auto Gear"
                                                    : "Automatic Gear";
    const std::string& sprite = oldIndex == kManual          ? manualSprite
                                : oldIndex == kSemiAutomatic ? semiSprite
                                                             : AutoSprite;
    if (engine::Image* image = gearboxImage.Get()) image->sprite = sprite;
    if (engine::Text* text = gearText.Get()) text->text = name;
}

// Splits one mode number into two kit switches: 0 gives manual gears and manual reverse, 1
// automatic gears with manual reverse, 2 automatic for both.
void ToggleControls::FixCarSettings(int mode) {
    vehicle::GlobalSettings& settings = Settings();
    settings.automaticGears = mode != kManual;
    settings.automaticReverse = mode != kManual && mode != kSemiAutomatic;
}

// Gearbox and steering are restored independently: a missing entry leaves its own setting as it is
// and does not hold up the other. An unknown steering number is logged and changes nothing.
void ToggleControls::ApplyStoredSettings() {
    if (engine::Prefs::HasKey(kGearBoxEntry)) FixCarSettings(engine::Prefs::GetInt(kGearBoxEntry));
    if (!engine::Prefs::HasKey(kControlsType)) return;
    switch (engine::Prefs::GetInt(kControlsType)) {
        case kStoredButtons:
            Settings().steeringMode = vehicle::SteeringMode::Buttons;
            break;
        case kStoredSteeringWheel:
            Settings().steeringMode = vehicle::SteeringMode::SteeringWheel;
            break;
        case kStoredTilt:
            Settings().steeringMode = vehicle::SteeringMode::Tilt;
            break;
        default:
            engine::Log::Info("Controls_Type " +
                              std::to_string(engine::Prefs::GetInt(kControlsType)) +
                              " is no steering mode; the steering stays as it is");
    }
}

void ToggleControls::GearChange() {
    // Steps 0, 1, 2 and back to 0, as (2 + 1) % 3 = 0.
    oldIndex = (oldIndex + 1) % kModes;
    // Has to be stored before GearboxGUI runs, since that reads the mode back from the preferences
    // and would otherwise show the previous one.
    engine::Prefs::SetInt(kGearBoxEntry, oldIndex);
    FixCarSettings(oldIndex);
    GearboxGUI();
}

void ToggleControls::ChangeCarSettingGear(int mode) {
    FixCarSettings(mode);
    GearboxGUI();
}

void ToggleControls::SteeringControls(bool on) {
    engine::Log::Info("SteeringControlsGOT CALLED");
    // A toggle being switched off is ignored; the one switched on writes the new mode. The two
    // events may therefore arrive in either order without the old mode winning. TiltControls and
    // ButtonControls follow the same rule.
    if (!on) return;
    Settings().steeringMode = vehicle::SteeringMode::SteeringWheel;
    engine::Prefs::SetInt(kControlsType, kStoredSteeringWheel);
}

void ToggleControls::TiltControls(bool on) {
    engine::Log::Info("TILTControlsGOT CALLED");
    if (!on) return;
    Settings().steeringMode = vehicle::SteeringMode::Tilt;
    // The stored number comes from this file's own numbering and not from the kit's enum, so
    // ApplyStoredSettings has to translate it back case by case.
    engine::Prefs::SetInt(kControlsType, kStoredTilt);
}

void ToggleControls::ButtonControls(bool on) {
    engine::Log::Info("BUTTON ControlsGOT CALLED");
    if (!on) return;
    Settings().steeringMode = vehicle::SteeringMode::Buttons;
    engine::Prefs::SetInt(kControlsType, kStoredButtons);
}

}  // namespace trackside
