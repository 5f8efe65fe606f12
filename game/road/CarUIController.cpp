/*
 * Turns the state of the on-screen controls into the inputs of the player's vehicle. Press and
 * release calls only change hold counters and SetAnalogInput only stores amounts; Update then
 * combines them and writes throttle, brake, steering and hand brake to the car. The gear, lamp,
 * horn and exit actions skip that path and act at once on the vehicle found at the moment of the
 * call. Hiding the canvas or disabling the component leads to ReleaseAll, which lets go of held
 * and analog input.
 */
#include "game/road/CarUIController.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/road/LightController.h"
#include "game/road/ShiftToCar.h"
#include "game/road/SteeringWheel.h"
#include "game/road/ToggleControls.h"
#include "vehicle/CarController.h"
#include "vehicle/GlobalSettings.h"
#include "vehicle/PlayerVehicle.h"

namespace trackside {

using C = CarUIController;
TRACKSIDE_TYPE(CarUIController, engine::Behaviour) {
    t.Field("speedText", &C::speedText).Doc("label showing the car's speed in km/h");
    t.Field("steeringWheel", &C::steeringWheel)
        .Doc("on-screen wheel, shown in steering-wheel mode");
    t.Field("steerButtons", &C::steerButtons)
        .Doc("left and right steering buttons, shown in the other steering modes");
    // Each press needs its release: a button wired to the press alone keeps its control held until
    // ReleaseAll clears the counters.
    t.Method("PressThrottle", &C::PressThrottle);
    t.Method("ReleaseThrottle", &C::ReleaseThrottle);
    t.Method("PressBrake", &C::PressBrake);
    t.Method("ReleaseBrake", &C::ReleaseBrake);
    t.Method("PressLeft", &C::PressLeft);
    t.Method("ReleaseLeft", &C::ReleaseLeft);
    t.Method("PressRight", &C::PressRight);
    t.Method("ReleaseRight", &C::ReleaseRight);
    t.Method("PressHandbrake", &C::PressHandbrake);
    t.Method("ReleaseHandbrake", &C::ReleaseHandbrake);
    t.Method("ToggleReverse", &C::ToggleReverse);
    t.Method("ShiftUp", &C::ShiftUp);
    t.Method("ShiftDown", &C::ShiftDown);
    t.Method("LeftIndicator", &C::LeftIndicator);
    t.Method("RightIndicator", &C::RightIndicator);
    t.Method("Hazard", &C::Hazard);
    t.Method("Headlights", &C::Headlights);
    t.Method("Horn", &C::Horn);
    t.Method("BackToTrain", &C::BackToTrain);
}

// Asked for on every call and not kept, so a change of player vehicle counts from the next call.
// The result may be null, and callers check it.
vehicle::CarController* CarUIController::Car() const {
    return world().Service<vehicle::PlayerVehicle>().Active();
}

// Null without a vehicle and also when the vehicle has no LightController; the lamp and horn
// buttons then do nothing.
LightController* CarUIController::Lights() const {
    vehicle::CarController* car = Car();
    return car ? car->gameObject().GetComponent<LightController>() : nullptr;
}

void CarUIController::ShowSteering(bool wheel) {
    // shownSteering_ starts at -1, which matches neither mode, so the first call sets both objects
    // whatever the scene left active.
    if (shownSteering_ == static_cast<int>(wheel)) return;
    shownSteering_ = wheel;
    if (SteeringWheel* w = steeringWheel.Get()) w->gameObject().SetActive(wheel);
    if (engine::GameObject* buttons = steerButtons.Get()) buttons->SetActive(!wheel);
}

void CarUIController::Awake() {
    canvas_ = gameObject().GetComponent<engine::Canvas>();
    // The player's choices from the settings panel hold in every scene, not only after the
    // panel was opened in this one.
    ToggleControls::ApplyStoredSettings();
}

void CarUIController::Update() {
    // An object without a Canvas counts as shown and keeps driving the car.
    if (const engine::Canvas* canvas = canvas_.Get(); canvas && !canvas->enabled()) {
        ReleaseAll();
        return;
    }
    const bool wheelMode = world().Service<vehicle::GlobalSettings>().steeringMode ==
                           vehicle::SteeringMode::SteeringWheel;
    ShowSteering(wheelMode);
    vehicle::CarController* car = Car();
    const float analogThrottle = analogThrottle_, analogBrake = analogBrake_,
                analogSteer = analogSteer_;
    // Cleared before the check for a car, so amounts sent while there is no vehicle are not
    // applied to the next one.
    analogThrottle_ = analogBrake_ = analogSteer_ = 0.0f;
    if (!car) return;
    // ReleaseAll needs this flag: with a trigger at 0.6 and no button held all counters are 0, and
    // without the flag it would return early and leave 0.6 in the car.
    analogApplied_ = analogThrottle != 0.0f || analogBrake != 0.0f || analogSteer != 0.0f;
    car->throttleInput = throttleHolds_ > 0 ? 1.0f : analogThrottle;
    car->brakeInput = brakeHolds_ > 0 ? 1.0f : analogBrake;
    // Left and right held together give 1 - 1 = 0, the same as neither, so the stick or the wheel
    // steers then.
    const float held = (rightHolds_ > 0 ? 1.0f : 0.0f) - (leftHolds_ > 0 ? 1.0f : 0.0f);
    const SteeringWheel* wheel = wheelMode ? steeringWheel.Get() : nullptr;
    // The order is buttons, then stick, then on-screen wheel. With no button held a stick at 0.3
    // gives 0.3; at 0 the wheel's value is used in wheel mode, and 0 otherwise.
    car->steerInput = held != 0.0f                    ? held
                      : analogSteer != 0.0f || !wheel ? analogSteer
                                                      : wheel->Value();
    car->handbrakeInput = handbrakeHolds_ > 0;
    // km/h rounded down, rewritten only when it changes.
    const int speed = static_cast<int>(car->Speed());
    // shownSpeed_ starts at -1, so a standing car still gets its first "0 km/h". It changes only
    // together with a label.
    if (engine::Text* label = speedText.Get(); label && speed != shownSpeed_) {
        label->text = std::to_string(speed) + " km/h";
        shownSpeed_ = speed;
    }
}

// A later call before the same update replaces the earlier amounts and does not add to them. A
// steer of -1.5 is stored as -1.
void CarUIController::SetAnalogInput(float throttle, float brake, float steer) {
    analogThrottle_ = std::clamp(throttle, 0.0f, 1.0f);
    analogBrake_ = std::clamp(brake, 0.0f, 1.0f);
    analogSteer_ = std::clamp(steer, -1.0f, 1.0f);
}

void CarUIController::OnDisable() {
    ReleaseAll();
}

void CarUIController::ReleaseAll() {
    analogThrottle_ = analogBrake_ = analogSteer_ = 0.0f;
    // Release never takes a counter below 0, so a sum of 0 means that each one is 0. Update comes
    // here on every frame while the canvas is hidden; with nothing left to let go the car is not
    // touched.
    if (throttleHolds_ + brakeHolds_ + leftHolds_ + rightHolds_ + handbrakeHolds_ == 0 &&
        !analogApplied_)
        return;
    analogApplied_ = false;
    // A release that arrives after this finds its counter at 0 and is ignored. The counters are
    // cleared even when there is no car to write to.
    throttleHolds_ = brakeHolds_ = leftHolds_ = rightHolds_ = handbrakeHolds_ = 0;
    if (vehicle::CarController* car = Car()) {
        car->throttleInput = car->brakeInput = car->steerInput = 0.0f;
        car->handbrakeInput = false;
    }
}

void CarUIController::ToggleReverse() {
    if (vehicle::CarController* car = Car())
        car->SetGear(car->currentGear() == vehicle::CarController::kReverseGear
                         ? vehicle::CarController::kFirstGear
                         : vehicle::CarController::kReverseGear);
}

void CarUIController::ShiftUp() {
    if (vehicle::CarController* car = Car()) car->ShiftUp();
}

void CarUIController::ShiftDown() {
    if (vehicle::CarController* car = Car()) car->ShiftDown();
}

void CarUIController::LeftIndicator() {
    if (LightController* lights = Lights()) lights->leftIndOn();
}

void CarUIController::RightIndicator() {
    if (LightController* lights = Lights()) lights->rightIndOn();
}

void CarUIController::Hazard() {
    if (LightController* lights = Lights()) lights->doubleIndicators();
}

void CarUIController::Headlights() {
    if (LightController* lights = Lights()) lights->frontLightsToggle();
}

void CarUIController::Horn() {
    if (LightController* lights = Lights()) lights->playHornSound();
}

void CarUIController::BackToTrain() {
    vehicle::CarController* car = Car();
    if (!car) return;
    // Looked for on the vehicle's own object; without it only the log line is written and the
    // player keeps the vehicle.
    if (ShiftToCar* shift = car->gameObject().GetComponent<ShiftToCar>()) {
        shift->CompleteTask(nullptr);
        return;
    }
    engine::Log::Info("CarUIController: the player vehicle " + car->GetName() +
                      " has no ShiftToCar; it cannot hand the controls back");
}

}  // namespace trackside
