#pragma once
// The car's control canvas: held pedals, steering buttons and hand brake, the forward/reverse
// and manual gear buttons, lights, indicators and horn of the car's LightController, the speed
// read-out and the way back to the train (which ends the vehicle's job through its ShiftToCar
// wherever it stands). Every control acts on the vehicle kit's player
// vehicle, whichever it is, and nothing while there is none. Presses are counted per control,
// so a finger and a key holding the same pedal release it only when both let go; a game
// controller's pedals and steering come in as amounts and a held button wins. The steering
// mode of the vehicle kit shows either the steering buttons or the steering wheel (tilt steers
// with the buttons: the desktop has no tilt sensor); the steering keys work in every mode.
#include "engine/Component.h"

namespace trackside {

namespace engine {
class Canvas;
class Text;
}  // namespace engine
class SteeringWheel;
namespace vehicle {
class CarController;
}
class LightController;

class CarUIController final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(CarUIController)
  public:
    void Awake() override;
    // While its canvas is hidden (a dialog, the train's turn) every held control is let go, so
    // none is stuck down when the canvas comes back.
    void Update() override;
    void OnDisable() override;

    void PressThrottle() { ++throttleHolds_; }
    void ReleaseThrottle() { Release(throttleHolds_); }
    void PressBrake() { ++brakeHolds_; }
    void ReleaseBrake() { Release(brakeHolds_); }
    void PressLeft() { ++leftHolds_; }
    void ReleaseLeft() { Release(leftHolds_); }
    void PressRight() { ++rightHolds_; }
    void ReleaseRight() { Release(rightHolds_); }
    void PressHandbrake() { ++handbrakeHolds_; }
    void ReleaseHandbrake() { Release(handbrakeHolds_); }
    // Pedals 0..1 and steering -1 (left) .. 1 (right) for the next update only, so a source
    // that stops sending leaves nothing pushed.
    void SetAnalogInput(float throttle, float brake, float steer);
    // Reverse from any forward gear or neutral, back to the first gear from reverse.
    void ToggleReverse();
    void ShiftUp();
    void ShiftDown();
    void LeftIndicator();
    void RightIndicator();
    void Hazard();
    void Headlights();
    void Horn();
    void BackToTrain();

    engine::Ptr<engine::Text> speedText;
    engine::Ptr<SteeringWheel> steeringWheel;
    engine::Ptr<engine::GameObject> steerButtons;

  private:
    static void Release(int& holds) {
        if (holds > 0) --holds;
    }
    vehicle::CarController* Car() const;
    LightController* Lights() const;
    void ReleaseAll();
    // Shows the steering control of the mode; only on a change of mode.
    void ShowSteering(bool wheel);

    engine::Ptr<engine::Canvas> canvas_;
    int throttleHolds_ = 0, brakeHolds_ = 0, leftHolds_ = 0, rightHolds_ = 0, handbrakeHolds_ = 0;
    float analogThrottle_ = 0.0f, analogBrake_ = 0.0f, analogSteer_ = 0.0f;
    bool analogApplied_ = false;  // the car holds analog input from the last update
    int shownSpeed_ = -1;
    int shownSteering_ = -1;  // 1 the wheel, 0 the buttons
};

}  // namespace trackside
