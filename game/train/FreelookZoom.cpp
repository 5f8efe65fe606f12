/*
 * Supplies the camera system's axis values and drives the orbit radius, two paths that share the
 * finger buffer. Start installs this object as the axis provider, so the camera side can pull
 * values through GetAxisValue, and subscribes to the camera brain. An activated orbit camera
 * brings in its own limits, and LateUpdate then scales the radius by the pinch and clamps it to
 * them. Both paths refill fingers_ before reading it, so nothing may rely on its contents between
 * calls.
 */
#include "game/train/FreelookZoom.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "game/train/CameraZoom.h"
#include "game/train/FreelookZoomProp.h"
#include "touch/Touch.h"
#include "vcam/CameraBrain.h"

namespace trackside {

TRACKSIDE_TYPE(FreelookZoom, engine::Behaviour) {
    t.Field("TouchSensitivityX", &FreelookZoom::TouchSensitivityX)
        .Doc("finger pixels per unit of horizontal orbit input (a divisor)")
        .Range(0.001, 10000);
    t.Field("TouchSensitivityY", &FreelookZoom::TouchSensitivityY)
        .Doc("finger pixels per unit of vertical orbit input (a divisor)")
        .Range(0.001, 10000);
    t.Field("TouchXInputMapTo", &FreelookZoom::TouchXInputMapTo)
        .Doc("orbit input axis that takes the horizontal finger movement");
    t.Field("TouchYInputMapTo", &FreelookZoom::TouchYInputMapTo)
        .Doc("orbit input axis that takes the vertical finger movement");
    t.Field("freeLook", &FreelookZoom::freeLook)
        .Doc("the orbit camera that zoom applies to; set when an orbit camera goes live");
    t.Field("IgnoreStartedOverGui", &FreelookZoom::IgnoreStartedOverGui)
        .Doc("ignore fingers that started over the user interface");
    t.Field("IgnoreIsOverGui", &FreelookZoom::IgnoreIsOverGui)
        .Doc("ignore fingers that are over the user interface");
    t.Field("RequiredFingerCount", &FreelookZoom::RequiredFingerCount)
        .Doc("fingers needed for orbit input; 0 = any")
        .Range(0, 10);
    t.Field("Sensitivity", &FreelookZoom::Sensitivity).Doc("not read");
    t.Field("StickXInput", &FreelookZoom::StickXInput)
        .Doc("engine input axis added to the horizontal orbit input; empty: none");
    t.Field("StickYInput", &FreelookZoom::StickYInput)
        .Doc("engine input axis added to the vertical orbit input; empty: none");
    t.Field("StickSpeed", &FreelookZoom::StickSpeed)
        .Doc("share of the orbit axis's speed that a full stick push gives")
        .Range(0, 10);
}

void FreelookZoom::Start() {
    vcam::InstallAxisInputProvider(this);
    if (auto* brain = world().FindFirstObjectOfType<vcam::CameraBrain>()) {
        brain_ = brain;
        // The listener holds a raw this, so the handle is kept for OnDestroy to remove it; a brain
        // that outlived this object would otherwise call into a destroyed one.
        activationHandle_ = brain->onCameraActivated.AddListener(
            [this](vcam::VirtualCamera* incoming, vcam::VirtualCamera* outgoing) {
                NewCameraActivated(incoming, outgoing);
            });
    }
}

void FreelookZoom::OnDestroy() {
    // brain_ is stored as a plain component, hence the cast back. The cast gives null when Start
    // found no brain, and then there is no listener to remove.
    if (auto* brain = dynamic_cast<vcam::CameraBrain*>(brain_.Get()))
        brain->onCameraActivated.RemoveListener(activationHandle_);
}

float FreelookZoom::GetAxisValue(std::string_view axisName) {
    const engine::Input& input = world().input();
    const bool x = axisName == TouchXInputMapTo;
    // Names other than the two touch axes go straight to the engine's input. If both touch axes
    // have the same name, the horizontal one wins.
    if (!x && axisName != TouchYInputMapTo) return input.GetAxis(axisName);
    auto& touch = world().Service<touch::Touch>();
    touch.GetFingers(fingers_, IgnoreStartedOverGui, IgnoreIsOverGui, RequiredFingerCount);
    const glm::vec2 moved =
        touch::Touch::LastScreenCenter(fingers_) - touch::Touch::ScreenCenter(fingers_);
    // A drag pulls the view along with the finger; the stick points where to look, so up
    // lowers the camera on its orbits.
    const float stick = x ? input.GetAxis(StickXInput) : -input.GetAxis(StickYInput);
    // With sensitivity 10, a finger centre going from x 100 to 120 gives -20 / 10 = -2; a stick at
    // 1 with StickSpeed 0.5 adds 0.5, so the axis reads -1.5.
    return (x ? moved.x / TouchSensitivityX : moved.y / TouchSensitivityY) + stick * StickSpeed;
}

void FreelookZoom::NewCameraActivated(vcam::VirtualCamera* cam1, vcam::VirtualCamera*) {
    auto* orbit = dynamic_cast<vcam::FreeLookCamera*>(cam1);
    // A null or non-orbit camera leaves freeLook and the limits with the last orbit camera.
    if (!orbit) return;
    freeLook = orbit;
    // An orbit camera without a prop takes over the limits and default already in force.
    if (auto* prop = orbit->gameObject().GetComponent<FreelookZoomProp>()) {
        zoomInnerRange = prop->zoomIn;
        zoomOuterRange = prop->zoomOut;
        zoomDefaultRange = prop->defaultZoom;
    }
    SetOrbitZoom(*orbit, zoomDefaultRange);
}

void FreelookZoom::LateUpdate() {
    auto& touch = world().Service<touch::Touch>();
    if (touch.Fingers().empty()) return;
    touch.GetFingers(fingers_, IgnoreStartedOverGui, IgnoreIsOverGui, 2);
    // The ratio multiplies the radius kept from earlier frames: with limits 5 and 12, a radius of
    // 8 and a ratio of 1.25 give 10, while a ratio of 2 gives 16 and is held at 12.
    const float ratio = touch::Touch::PinchRatio(fingers_);
    // Starting from 0, the first frame with a finger down sets the inner limit.
    currentMidRagRad = std::min(std::max(ratio * currentMidRagRad, zoomInnerRange), zoomOuterRange);
    if (currentMidRagRad != newMidRigRad)
        if (auto* orbit = freeLook.Get()) SetOrbitZoom(*orbit, currentMidRagRad);
}

}  // namespace trackside
