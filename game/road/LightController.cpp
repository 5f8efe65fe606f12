/*
 * Works the car's lamps and sounds from three sides: Update copies gear and brake input to the
 * rear lamps each frame, button calls change the indicator state or the headlights, and a
 * repeating timer does the blinking. Toggle sets indicatorState, puts the lamps out and lights the
 * arrow; IndicatorFunction reads that state at its next tick and flips the lamps, with the first
 * lamp's active flag as its memory of the blink phase. Sounds are child objects made by
 * CreateAudioSource, and the kept source pointers let later calls skip, replace or end a sound.
 */
#include "game/road/LightController.h"

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "game/core/PrefsManager.h"
#include "vehicle/CarController.h"

namespace trackside {

using L = LightController;
TRACKSIDE_TYPE(LightController, engine::Behaviour) {
    t.Field("LeftIndImage", &L::LeftIndImage).Doc("dashboard arrow of the left indicator");
    t.Field("RightIndImage", &L::RightIndImage).Doc("dashboard arrow of the right indicator");
    t.Field("DoubleIndImage", &L::DoubleIndImage).Doc("dashboard arrows of the hazard lights");
    t.Field("FullLightsImage", &L::FullLightsImage)
        .Doc("dashboard headlight symbol, lit with the headlights");
    t.Field("leftInd", &L::leftInd).Doc("left indicator lamps; they blink 0.3 s on, 0.3 s off");
    t.Field("rightInd", &L::rightInd).Doc("right indicator lamps; they blink 0.3 s on, 0.3 s off");
    t.Field("frontLights", &L::frontLights).Doc("headlight lamps");
    t.Field("BrakeLights", &L::BrakeLights).Doc("brake lamps, lit while braking and not reversing");
    t.Field("ReverseLights", &L::ReverseLights).Doc("reversing lamps, lit while reversing");
    t.Field("isLightOn", &L::isLightOn).Doc("headlights on");
    t.Field("hornClip", &L::hornClip).Doc("horn sound");
    t.Field("indicatorClip", &L::indicatorClip)
        .Doc("indicator tick, looping while an indicator or the hazard lights are on");
    t.Field("lightsOnClip", &L::lightsOnClip).Doc("headlight switch sound");
    t.Field("parkClip", &L::parkClip).Doc("parking sound");
    t.Field("brakeClip", &L::brakeClip).Doc("brake sound");
    t.Field("reverseClip", &L::reverseClip).Doc("reversing sound");
    t.Method("leftIndOn", &L::leftIndOn);
    t.Method("rightIndOn", &L::rightIndOn);
    t.Method("doubleIndicators", &L::doubleIndicators);
    t.Method("frontLightsToggle", &L::frontLightsToggle);
    t.Method("playHornSound", &L::playHornSound);
    t.Method("lightsOnSound", &L::lightsOnSound);
    t.Method("playParkSound", &L::playParkSound);
    t.Method("playIndicatorSound", &L::playIndicatorSound);
    t.Method("playBrakeSound", &L::playBrakeSound);
    t.Method("playReverseSound", &L::playReverseSound);
    t.Method("handbrakeSound", &L::handbrakeSound);
    t.Method("IndicatorFunction", &L::IndicatorFunction);
}

namespace {
constexpr float kFirstBlink = 1.0f;
constexpr float kBlinkPeriod = 0.3f;

// Objects already in the wanted state are skipped, so Update can call this each frame without
// switching them anew; empty pointers are passed over.
void SetAll(const std::vector<engine::Ptr<engine::GameObject>>& objects, bool active) {
    for (const engine::Ptr<engine::GameObject>& object : objects)
        if (engine::GameObject* o = object.Get(); o && o->activeSelf() != active)
            o->SetActive(active);
}

void SetOne(const engine::Ptr<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get(); o && o->activeSelf() != active) o->SetActive(active);
}

// The first lamp stands for the whole list. An empty list or an empty first pointer counts as
// dark, so IndicatorFunction then asks for lit at every tick and the arrow stays on.
bool FirstLit(const std::vector<engine::Ptr<engine::GameObject>>& lamps) {
    const engine::GameObject* first = lamps.empty() ? nullptr : lamps.front().Get();
    return first && first->activeSelf();
}
}  // namespace

void LightController::Start() {
    carController = gameObject().GetComponent<vehicle::CarController>();
    indicatorState = IndState::None;
    // The timer runs from here on whatever the state, and a press does not restart it: the lamps
    // light at the next tick, up to 0.3 s after the press, or later during the first second.
    InvokeRepeating("IndicatorFunction", kFirstBlink, kBlinkPeriod);
}

void LightController::Update() {
    const vehicle::CarController* car = carController.Get();
    if (!car) return;
    const bool reversing = car->currentGear() == vehicle::CarController::kReverseGear;
    const bool braking = !reversing && car->brakeInput > 0.0f;
    SetAll(BrakeLights, braking);
    SetAll(ReverseLights, reversing);
}

void LightController::Toggle(IndState state) {
    // All four images must be set, FullLightsImage included, or the whole press is ignored.
    if (!LeftIndImage || !RightIndImage || !DoubleIndImage || !FullLightsImage) return;
    // Both sides go dark first, so a change from left to right leaves no left lamp lit and the
    // next tick begins with the lit phase.
    SetAll(leftInd, false);
    SetAll(rightInd, false);
    // Pressing the active indicator again gives None; a different one replaces it directly, as
    // LeftInd followed by DoubleInd gives DoubleInd.
    indicatorState = indicatorState == state ? IndState::None : state;
    SetOne(LeftIndImage, indicatorState == IndState::LeftInd);
    SetOne(RightIndImage, indicatorState == IndState::RightInd);
    SetOne(DoubleIndImage, indicatorState == IndState::DoubleInd);
    // Must come after the state change, as playIndicatorSound reads the new state to choose
    // between keeping the tick and ending it.
    playIndicatorSound();
}

void LightController::leftIndOn() {
    Toggle(IndState::LeftInd);
}

void LightController::rightIndOn() {
    Toggle(IndState::RightInd);
}

void LightController::doubleIndicators() {
    Toggle(IndState::DoubleInd);
}

void LightController::frontLightsToggle() {
    lightsOnSound();
    isLightOn = !isLightOn;
    SetAll(frontLights, isLightOn);
    SetOne(FullLightsImage, isLightOn);
}

void LightController::IndicatorFunction() {
    switch (indicatorState) {
        case IndState::LeftInd: {
            const bool lit = !FirstLit(leftInd);
            SetAll(leftInd, lit);
            SetOne(LeftIndImage, lit);
            break;
        }
        case IndState::RightInd: {
            const bool lit = !FirstLit(rightInd);
            SetAll(rightInd, lit);
            SetOne(RightIndImage, lit);
            break;
        }
        case IndState::DoubleInd: {
            // The left side decides for both, so the two sides blink in step.
            const bool lit = !FirstLit(leftInd);
            SetAll(leftInd, lit);
            SetAll(rightInd, lit);
            SetOne(DoubleIndImage, lit);
            break;
        }
        case IndState::None:
            SetAll(leftInd, false);
            SetAll(rightInd, false);
            break;
    }
}

void LightController::playHornSound() {
    // A press while the previous horn object still exists is dropped, so repeated presses do not
    // stack up.
    if (!PrefsManager::GetSound() || hornSource) return;
    hornSource = CreateAudioSource("hornSound", 1.0f, hornClip.Get(), true, true, true);
}

void LightController::lightsOnSound() {
    if (!PrefsManager::GetSound() || lightsOnSource) return;
    lightsOnSource = CreateAudioSource("lightsOnSound", 1.0f, lightsOnClip.Get(), true, true, true);
}

void LightController::playParkSound() {
    if (!PrefsManager::GetSound()) return;
    // Unlike the horn, a new call cuts off the previous sound and starts over.
    if (engine::AudioSource* previous = parkSource.Get()) world().Destroy(&previous->gameObject());
    parkSource = CreateAudioSource("parkSound", 1.0f, parkClip.Get(), true, true, true);
}

void LightController::playIndicatorSound() {
    if (!PrefsManager::GetSound()) return;
    if (!indicatorSource) {
        indicatorSource =
            CreateAudioSource("indicatorSound", 1.0f, indicatorClip.Get(), true, true, false);
    } else if (indicatorState == IndState::None) {
        // The looping tick has no timed removal, so destroying its object is what ends it;
        // changing from one indicator to another leaves it running.
        world().Destroy(&indicatorSource->gameObject());
        indicatorSource = nullptr;
    }
}

void LightController::playBrakeSound() {
    if (!PrefsManager::GetSound()) return;
    brakeSource = CreateAudioSource("brakeSound", 0.0f, brakeClip.Get(), true, true, false);
}

void LightController::playReverseSound() {
    reverseSource = CreateAudioSource("reverseSound", 0.0f, reverseClip.Get(), true, true, false);
}

engine::AudioSource* LightController::CreateAudioSource(const std::string& audioName, float volume,
                                                        engine::AudioClip* audioClip, bool loop,
                                                        bool playNow, bool destroyAfterFinished) {
    engine::GameObject& object = world().CreateObject(audioName, &transform());
    // Kept inactive while the source is set up, so nothing starts before the clip, volume and
    // playOnAwake are in place.
    object.SetActive(false);
    object.transform().SetPositionAndRotation(transform().position(), transform().rotation());
    auto& source = object.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    source.volume = volume;
    source.clip = audioClip;
    source.loop = loop;
    source.spatialBlend = 1.0f;
    object.SetActive(true);
    if (playNow) source.Play();
    // A looping clip does not end by itself; removal after one clip length stops it, so a 2 s clip
    // plays about once. With no clip the wait is 0 s.
    if (destroyAfterFinished)
        StartCoroutine(RemoveAfter(&object, audioClip ? audioClip->length : 0.0f));
    return &source;
}

engine::Routine LightController::RemoveAfter(engine::Ptr<engine::GameObject> object,
                                             float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // playParkSound may have destroyed the object during the wait, so the pointer is looked at
    // again.
    if (engine::GameObject* o = object.Get()) world().Destroy(o);
}

}  // namespace trackside
