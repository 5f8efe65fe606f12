/*
 * Passes the player's input from the HUD to the engine and shows the engine's state in return. The
 * lever, branch and direction handlers write straight into the engine's fields, while the buttons
 * call its methods; Update works the other way and refreshes the speed, the engine label and
 * whether the direction toggle can be used. Coupling takes two steps: a wagon group offers itself
 * through OnEventWagonAttach, which stores it and shows the couple button, and AttachWagon then
 * couples the stored group. Where a reference is unset, the step that needs it is skipped.
 */
#include "game/train/TrainUIController.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/GameEvent.h"
#include "game/flow/Kel_SceneManager.h"
#include "game/train/TrainCameraSystem.h"
#include "game/train/TrainEngineControllable.h"
#include "game/train/TrainWagonSequence.h"
#include "game/train/Wagon.h"

namespace trackside {

TRACKSIDE_TYPE(TrainUIController, engine::Behaviour) {
    t.Field("trainEngine", &TrainUIController::trainEngine)
        .Doc("the engine the controls drive")
        .Required();
    t.Field("trainCameraSystem", &TrainUIController::trainCameraSystem)
        .Doc("the camera switcher the camera button works");
    t.Field("accelFill", &TrainUIController::accelFill).Doc("throttle gauge, fill 0..1");
    t.Field("brakeFill", &TrainUIController::brakeFill).Doc("brake gauge, fill 0..1");
    t.Field("forwardRevImage", &TrainUIController::forwardRevImage)
        .Doc("direction icon: forwardSprite or reverseSprite");
    t.Field("forwardSprite", &TrainUIController::forwardSprite)
        .Doc("sprite name of the direction icon while driving forward");
    t.Field("reverseSprite", &TrainUIController::reverseSprite)
        .Doc("sprite name of the direction icon while reversing");
    t.Field("reverseIconAngle", &TrainUIController::reverseIconAngle)
        .Doc("turn of the direction icon while reversing, degrees")
        .Range(-360, 360);
    t.Field("speedOfTrain", &TrainUIController::speedOfTrain).Doc("speed read-out, whole km/h");
    t.Field("directionToggle", &TrainUIController::directionToggle)
        .Doc("the forward/reverse switch, usable below 2 km/h");
    t.Field("directionSliderImage", &TrainUIController::directionSliderImage)
        .Doc("branch selector knob, turned to show the chosen branch");
    t.Field("lightImage", &TrainUIController::lightImage)
        .Doc("light icon: lightOnSprite or lightOffSprite");
    t.Field("lightOnSprite", &TrainUIController::lightOnSprite)
        .Doc("sprite name of the light icon while the lights are on");
    t.Field("lightOffSprite", &TrainUIController::lightOffSprite)
        .Doc("sprite name of the light icon while the lights are off");
    t.Field("speedControlSlider", &TrainUIController::speedControlSlider)
        .Doc("the speed lever, 0..1: brake below its rest value 0.3, throttle above");
    t.Field("engineStateLabel", &TrainUIController::engineStateLabel)
        .Doc("the engine button's label, saying whether the engine runs");
    t.Field("engineOnText", &TrainUIController::engineOnText)
        .Doc("label text while the engine runs");
    t.Field("engineOffText", &TrainUIController::engineOffText)
        .Doc("label text while the engine is off");
    t.Field("attachButton", &TrainUIController::attachButton)
        .Doc("couples the waiting wagon group");
    t.Field("detachButton", &TrainUIController::detachButton)
        .Doc("uncouples the coupled wagon group");
    t.Field("sequence", &TrainUIController::sequence).Doc("the wagon group offered for coupling");
    t.Field("OnTrainAttachWagon", &TrainUIController::OnTrainAttachWagon)
        .Doc("raised after coupling");
    t.Field("OnTrainDetachWagon", &TrainUIController::OnTrainDetachWagon)
        .Doc("raised after uncoupling");
    // Callers that reach these operations through reflection go by the names given here, so a
    // rename has to cover them too.
    t.Method("SliderSpeedControl", &TrainUIController::SliderSpeedControl);
    t.Method("SliderDirectionControl", &TrainUIController::SliderDirectionControl);
    t.Method("ChangeDirectionToggle", &TrainUIController::ChangeDirectionToggle);
    t.Method("PressHorn", &TrainUIController::PressHorn);
    t.Method("PressBell", &TrainUIController::PressBell);
    t.Method("ToggleLights", &TrainUIController::ToggleLights);
    t.Method("StartEngine", &TrainUIController::StartEngine);
    t.Method("ChangeCamera", &TrainUIController::ChangeCamera);
    t.Method("BringSliderToZero", &TrainUIController::BringSliderToZero);
    t.Method("OnEventWagonAttach", &TrainUIController::OnEventWagonAttach);
    t.Method("AttachWagon", &TrainUIController::AttachWagon);
    t.Method("DetachWagon", &TrainUIController::DetachWagon);
}

namespace {
// The branch selector leaves the straight track only beyond these.
constexpr float kBranchThreshold = 0.25f;
// Direction changes only at a standstill or a crawl (shown km/h).
constexpr int kDirectionChangeSpeed = 2;

// This helper and the two below accept an unset reference and do nothing, so callers need no check
// of their own.
void SetFill(const engine::Ptr<engine::Image>& image, float amount) {
    if (engine::Image* i = image.Get()) i->SetFillAmount(amount);
}

// Hides a button by deactivating its object. TrainKeyboardControls looks at that same state to
// choose between coupling and uncoupling.
void ShowButton(const engine::Ptr<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.Get()) b->gameObject().SetActive(shown);
}

void Raise(const engine::Ptr<GameEvent>& channel) {
    if (GameEvent* c = channel.Get()) c->Raise();
}
}  // namespace

// This only reports and disables nothing, since the methods check their references at each use.
// The wagon group is not in the list, because OnEventWagonAttach fills it in during play.
void TrainUIController::Start() {
    engine::WarnMissing("TrainUIController on " + GetName(),
                        {{static_cast<bool>(trainEngine), "trainEngine"},
                         {static_cast<bool>(trainCameraSystem), "trainCameraSystem"},
                         {static_cast<bool>(accelFill), "accelFill"},
                         {static_cast<bool>(brakeFill), "brakeFill"},
                         {static_cast<bool>(forwardRevImage), "forwardRevImage"},
                         {static_cast<bool>(speedOfTrain), "speedOfTrain"},
                         {static_cast<bool>(directionToggle), "directionToggle"},
                         {static_cast<bool>(directionSliderImage), "directionSliderImage"},
                         {static_cast<bool>(lightImage), "lightImage"},
                         {static_cast<bool>(speedControlSlider), "speedControlSlider"},
                         {static_cast<bool>(attachButton), "attachButton"},
                         {static_cast<bool>(detachButton), "detachButton"},
                         {static_cast<bool>(OnTrainAttachWagon), "OnTrainAttachWagon"},
                         {static_cast<bool>(OnTrainDetachWagon), "OnTrainDetachWagon"}},
                        "the controls that need them do nothing");
}

void TrainUIController::Update() {
    TrainEngineControllable* engine = trainEngine.Get();
    if (!engine) return;
    const int speed = engine->CurrentSpeed();
    // The text is rebuilt only when the whole number changes, which saves making a string every
    // frame. shownSpeed_ starts at -1, so the 0 of a standing train still counts as a change and
    // gets written.
    if (engine::Text* label = speedOfTrain.Get(); label && speed != shownSpeed_) {
        label->text = std::to_string(speed);
        shownSpeed_ = speed;
    }
    // The toggle can be used at a shown speed of 1 and locks from 2 upwards.
    if (engine::Toggle* toggle = directionToggle.Get())
        toggle->interactable = speed < kDirectionChangeSpeed;
    // An int rather than a bool, so that the stored -1 differs from both states and the label is
    // written the first time whichever one holds.
    const int engineOn = engine->_engineOn ? 1 : 0;
    if (engine::Text* label = engineStateLabel.Get(); label && engineOn != shownEngineOn_) {
        label->text = engineOn ? engineOnText : engineOffText;
        shownEngineOn_ = engineOn;
    }
}

// Splits the lever at its rest value into two amounts, at least one of which is 0. With rest at
// 0.3, a lever at 0.65 gives throttle 0.35 / 0.7 = 0.5, one at 0.15 gives brake 1 - 0.15 / 0.3 =
// 0.5, and one at 0 gives full brake. The amount is expected within 0..1, as nothing here clamps
// it.
void TrainUIController::SliderSpeedControl(float amount) {
    float throttle = 0.0f;
    float brake = 0.0f;
    // The rest value itself takes the else branch and gives brake 1 - 1 = 0, so neither amount
    // applies there.
    if (amount > kLeverRest) {
        throttle = (amount - kLeverRest) / (1.0f - kLeverRest);
    } else {
        brake = 1.0f - amount / kLeverRest;
    }
    // The gauges are set outside the engine check, so they follow the lever even when no engine is
    // assigned.
    SetFill(accelFill, throttle);
    SetFill(brakeFill, brake);
    if (TrainEngineControllable* engine = trainEngine.Get()) {
        engine->accelerate = throttle;
        engine->brake = brake;
    }
}

// Expects a selector centred on 0. The limits themselves still count as straight: 0.25 keeps the
// straight track and 0.26 picks right. The knob's angle is set outright rather than added to, so
// repeated calls do not turn it further.
void TrainUIController::SliderDirectionControl(float amount) {
    moveTracks move = moveTracks::Straight;
    float knobAngle = 0.0f;
    if (amount > kBranchThreshold) {
        move = moveTracks::Right;
        knobAngle = -90.0f;
    } else if (amount < -kBranchThreshold) {
        move = moveTracks::Left;
        knobAngle = 90.0f;
    }
    if (engine::Image* knob = directionSliderImage.Get())
        knob->transform().SetLocalEulerAngles({0.0f, 0.0f, knobAngle});
    if (TrainEngineControllable* engine = trainEngine.Get()) engine->currentMove = move;
}

// Sets the icon, the toggle and the engine together so that the three agree. The toggle is written
// without notifying, because a notification would lead back into this method when it is bound as
// the toggle's handler.
void TrainUIController::ChangeDirectionToggle(bool forward) {
    if (engine::Image* icon = forwardRevImage.Get()) {
        icon->sprite = forward ? forwardSprite : reverseSprite;
        // Forward sets the angle back to 0; otherwise the icon would keep its turn from reversing.
        icon->transform().SetLocalEulerAngles({0.0f, 0.0f, forward ? 0.0f : reverseIconAngle});
    }
    // Callers other than the toggle (the registry's reverse stop) must not leave it showing the
    // old direction, or the next click would select the direction already in force.
    if (engine::Toggle* toggle = directionToggle.Get()) toggle->SetIsOnWithoutNotify(forward);
    if (TrainEngineControllable* engine = trainEngine.Get()) engine->forwardDirection = forward;
}

void TrainUIController::PressHorn() {
    if (TrainEngineControllable* engine = trainEngine.Get()) engine->Honk();
}

void TrainUIController::PressBell() {
    if (TrainEngineControllable* engine = trainEngine.Get()) engine->ToogleBell();
}

void TrainUIController::ToggleLights() {
    TrainEngineControllable* engine = trainEngine.Get();
    // Without an engine the icon is left alone too, since there is no light state to show.
    if (!engine) return;
    // The icon follows the value the engine returns, not the state asked for, so it shows what the
    // engine reports.
    const bool on = engine->ToggleLights(!engine->areLightsOn);
    if (engine::Image* icon = lightImage.Get()) icon->sprite = on ? lightOnSprite : lightOffSprite;
}

// The label is not touched here. Update sees the change in _engineOn, whoever caused it, and
// rewrites the text.
void TrainUIController::StartEngine() {
    if (TrainEngineControllable* engine = trainEngine.Get()) engine->StartEngine();
}

void TrainUIController::ChangeCamera() {
    if (TrainCameraSystem* cameras = trainCameraSystem.Get()) cameras->ChangeCamera();
}

// Puts the lever at 0.3, where throttle and brake are both 0; a value of 0 would be full brake.
// The engine's inputs are not written here and depend on the slider being bound to
// SliderSpeedControl.
void TrainUIController::BringSliderToZero() {
    if (engine::Slider* lever = speedControlSlider.Get()) lever->SetValue(kLeverRest);
}

// Has to come before AttachWagon, which couples whatever group is stored here. A newer offer
// replaces the stored one, so the canvas handles one group at a time.
void TrainUIController::OnEventWagonAttach(TrainWagonSequence* theWagons) {
    engine::Log::Info("GotCalled");
    sequence = theWagons;
    ShowButton(attachButton, true);
}

// Needs an offered group and a first wagon in the registry. If either is missing it logs and
// returns with the button unchanged, so the player can press again. The group stays stored
// afterwards, because DetachWagon needs it.
void TrainUIController::AttachWagon() {
    TrainWagonSequence* group = sequence.Get();
    if (!group) {
        engine::Log::Info("TrainUIController on " + GetName() +
                          ": no wagon group offered to couple");
        return;
    }
    // The group is coupled behind the train's own first wagon, not directly behind the engine.
    Wagon* front = Kel_SceneManager::Instance().activePlayerVehicleFirstWagon.Get();
    if (!front) {
        engine::Log::Warning("TrainUIController on " + GetName() +
                             ": the train has no first wagon to couple the group behind");
        return;
    }
    group->AttachWagons(front);
    ShowButton(attachButton, false);
    Raise(OnTrainAttachWagon);
}

// Works on the group that was offered last, and returns quietly when there has been none.
void TrainUIController::DetachWagon() {
    TrainWagonSequence* group = sequence.Get();
    if (!group) return;
    group->DetachWagon();
    ShowButton(detachButton, false);
    // Raised last, so listeners run after the wagons have been told to detach and the button is
    // hidden.
    Raise(OnTrainDetachWagon);
}

}  // namespace trackside
