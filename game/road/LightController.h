#pragma once
// The lamps and button sounds of the player's car: indicators left, right and hazard that
// blink every 0.3 s with their dashboard arrows and a ticking loop, headlights, horn and park
// sounds, and the brake and reversing lamps switched from the car controller every frame.
// The dashboard's buttons call the operations through scene callback lists.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Routine.h"

namespace trackside {

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine
namespace vehicle {
class CarController;
}

class LightController final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(LightController)
  public:
    enum class IndState { LeftInd = 0, RightInd = 1, DoubleInd = 2, None = 3 };

    void Start() override;
    void Update() override;

    void leftIndOn();
    void rightIndOn();
    void doubleIndicators();
    void frontLightsToggle();
    void playHornSound();
    void lightsOnSound();
    void playParkSound();
    void playIndicatorSound();
    void playBrakeSound();
    void playReverseSound();
    void handbrakeSound() {}
    void IndicatorFunction();
    // A child of the car at its pose, sounding the clip; removed after the clip's length when
    // destroyAfterFinished.
    engine::AudioSource* CreateAudioSource(const std::string& audioName, float volume,
                                           engine::AudioClip* audioClip, bool loop, bool playNow,
                                           bool destroyAfterFinished);
    IndState State() const { return indicatorState; }

    engine::Ptr<engine::GameObject> LeftIndImage, RightIndImage, DoubleIndImage, FullLightsImage;
    std::vector<engine::Ptr<engine::GameObject>> leftInd, rightInd, frontLights, BrakeLights,
        ReverseLights;
    bool isLightOn = false;
    engine::Ptr<engine::AudioClip> hornClip, indicatorClip, lightsOnClip, parkClip, brakeClip,
        reverseClip;

  private:
    void Toggle(IndState state);
    engine::Routine RemoveAfter(engine::Ptr<engine::GameObject> object, float seconds);

    IndState indicatorState = IndState::None;
    engine::Ptr<vehicle::CarController> carController;
    engine::Ptr<engine::AudioSource> hornSource, indicatorSource, lightsOnSource, parkSource,
        brakeSource, reverseSource;
};

}  // namespace trackside

TRACKSIDE_ENUM(trackside::LightController::IndState, "LeftInd", "RightInd", "DoubleInd", "None")
