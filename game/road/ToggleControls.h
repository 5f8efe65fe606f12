#pragma once
// The car controls' settings panel: the steering mode (on-screen buttons, tilt, steering wheel)
// and the gearbox mode (0 manual, 1 semi-automatic, 2 automatic), both kept in the vehicle
// kit's settings; the gearbox mode is stored as "GearBoxEntry", the steering mode as
// "Controls_Type" (0 buttons, 1 steering wheel, 2 tilt).
#include <string>

#include "engine/Component.h"

namespace trackside {

namespace engine {
class Image;
class Text;
class Toggle;
}  // namespace engine

class ToggleControls final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(ToggleControls)
  public:
    void OnEnable() override;

    void GearboxGUI();
    static void FixCarSettings(int mode);
    // Puts the stored gearbox and steering modes into the kit's settings; what was never
    // stored stays as it is. The car's dashboard calls it when its scene is created.
    static void ApplyStoredSettings();
    void GearChange();
    void ChangeCarSettingGear(int mode);
    void SteeringControls(bool on);
    void TiltControls(bool on);
    void ButtonControls(bool on);

    engine::Ptr<engine::Toggle> SteerToggle, TiltToggle, ButtonToggle;
    engine::Ptr<engine::Image> gearboxImage;
    engine::Ptr<engine::Text> gearText;
    std::string manualSprite, semiSprite, AutoSprite;
    int oldIndex = 1;
};

}  // namespace trackside
