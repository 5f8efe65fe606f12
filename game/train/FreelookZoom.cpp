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
    t.Field("TouchSensitivityX", &FreelookZoom::TouchSensitivityX);
    t.Field("TouchSensitivityY", &FreelookZoom::TouchSensitivityY);
    t.Field("TouchXInputMapTo", &FreelookZoom::TouchXInputMapTo);
    t.Field("TouchYInputMapTo", &FreelookZoom::TouchYInputMapTo);
    t.Field("freeLook", &FreelookZoom::freeLook);
    t.Field("IgnoreStartedOverGui", &FreelookZoom::IgnoreStartedOverGui);
    t.Field("IgnoreIsOverGui", &FreelookZoom::IgnoreIsOverGui);
    t.Field("RequiredFingerCount", &FreelookZoom::RequiredFingerCount);
    t.Field("Sensitivity", &FreelookZoom::Sensitivity);
    t.Field("StickXInput", &FreelookZoom::StickXInput);
    t.Field("StickYInput", &FreelookZoom::StickYInput);
    t.Field("StickSpeed", &FreelookZoom::StickSpeed);
}

void FreelookZoom::Start() {
    vcam::InstallAxisInputProvider(this);
    if (auto* brain = world().FindFirstObjectOfType<vcam::CameraBrain>()) {
        brain_ = brain;
        activationHandle_ = brain->onCameraActivated.AddListener(
            [this](vcam::VirtualCamera* incoming, vcam::VirtualCamera* outgoing) { NewCameraActivated(incoming, outgoing); });
    }
}

void FreelookZoom::OnDestroy() {
    if (auto* brain = dynamic_cast<vcam::CameraBrain*>(brain_.Get())) brain->onCameraActivated.RemoveListener(activationHandle_);
}

float FreelookZoom::GetAxisValue(std::string_view axisName) {
    const engine::Input& input = world().input();
    const bool x = axisName == TouchXInputMapTo;
    if (!x && axisName != TouchYInputMapTo) return input.GetAxis(axisName);
    auto& touch = world().Service<touch::Touch>();
    touch.GetFingers(fingers_, IgnoreStartedOverGui, IgnoreIsOverGui, RequiredFingerCount);
    const glm::vec2 moved = touch::Touch::LastScreenCenter(fingers_) - touch::Touch::ScreenCenter(fingers_);
    // A drag pulls the view along with the finger; the stick points where to look, so up
    // lowers the camera on its orbits.
    const float stick = x ? input.GetAxis(StickXInput) : -input.GetAxis(StickYInput);
    return (x ? moved.x / TouchSensitivityX : moved.y / TouchSensitivityY) + stick * StickSpeed;
}

void FreelookZoom::NewCameraActivated(vcam::VirtualCamera* cam1, vcam::VirtualCamera*) {
    auto* orbit = dynamic_cast<vcam::FreeLookCamera*>(cam1);
    if (!orbit) return;
    freeLook = orbit;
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
    const float ratio = touch::Touch::PinchRatio(fingers_);
    // Starting from 0, the first frame with a finger down sets the inner limit.
    currentMidRagRad = std::min(std::max(ratio * currentMidRagRad, zoomInnerRange), zoomOuterRange);
    if (currentMidRagRad != newMidRigRad)
        if (auto* orbit = freeLook.Get()) SetOrbitZoom(*orbit, currentMidRagRad);
}

}  // namespace trackside
