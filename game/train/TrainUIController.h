#pragma once
// The train's control canvas: the speed lever (throttle above its rest point, brake below), the
// branch selector, the forward/reverse toggle, engine, horn, bell, light and camera buttons,
// the speed read-out and the couple/uncouple buttons. Its operations are bound to the controls
// in the scene and write the player's input into the engine.
#include <string>

#include "engine/Component.h"

namespace trackside {

namespace engine {
class Button;
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace engine

class GameEvent;
class TrainCameraSystem;
class TrainEngineControllable;
class TrainWagonSequence;

class TrainUIController final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(TrainUIController)
  public:
    // The lever's rest value: neither throttle nor brake.
    static constexpr float kLeverRest = 0.3f;

    // Says once which references are missing; the controls that need them do nothing.
    void Start() override;
    void Update() override;

    void SliderSpeedControl(float amount);
    void SliderDirectionControl(float amount);
    void ChangeDirectionToggle(bool forward);
    void PressHorn();
    void PressBell();
    void ToggleLights();
    void StartEngine();
    void ChangeCamera();
    void BringSliderToZero();
    void OnEventWagonAttach(TrainWagonSequence* theWagons);
    void AttachWagon();
    void DetachWagon();

    engine::Ptr<TrainEngineControllable> trainEngine;
    engine::Ptr<TrainCameraSystem> trainCameraSystem;
    engine::Ptr<engine::Image> accelFill;
    engine::Ptr<engine::Image> brakeFill;
    engine::Ptr<engine::Image> forwardRevImage;
    std::string forwardSprite;
    std::string reverseSprite;
    // Degrees the direction icon turns while reversing (180 turns one arrow into its opposite).
    float reverseIconAngle = 0.0f;
    engine::Ptr<engine::Text> speedOfTrain;
    engine::Ptr<engine::Toggle> directionToggle;
    engine::Ptr<engine::Image> directionSliderImage;
    engine::Ptr<engine::Image> lightImage;
    std::string lightOnSprite;
    std::string lightOffSprite;
    engine::Ptr<engine::Slider> speedControlSlider;
    // The engine button's label, saying whether the engine runs.
    engine::Ptr<engine::Text> engineStateLabel;
    std::string engineOnText = "Engine on";
    std::string engineOffText = "Engine off";
    engine::Ptr<engine::Button> attachButton;
    engine::Ptr<engine::Button> detachButton;
    engine::Ptr<TrainWagonSequence> sequence;
    engine::Ptr<GameEvent> OnTrainAttachWagon;
    engine::Ptr<GameEvent> OnTrainDetachWagon;

  private:
    int shownSpeed_ = -1;
    // -1 before the first frame, then whether the label shows the engine running.
    int shownEngineOn_ = -1;
};

}  // namespace trackside
