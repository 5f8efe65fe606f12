#pragma once
// Feeds finger drags and a game controller's stick into the orbit camera's axes and zooms it
// with a two-finger pinch, within the limits of the live orbit camera's FreelookZoomProp. The
// stick turns the view the way it is pushed: right looks right, up looks up.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "touch/Finger.h"
#include "vcam/AxisInputProvider.h"
#include "vcam/FreeLookCamera.h"

namespace trackside {

class FreelookZoom final : public engine::Behaviour, public vcam::IAxisInputProvider {
    TRACKSIDE_REFLECTED(FreelookZoom)
  public:
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

    float GetAxisValue(std::string_view axisName) override;
    void NewCameraActivated(vcam::VirtualCamera* cam1, vcam::VirtualCamera* cam2);

    float TouchSensitivityX = 10.0f;
    float TouchSensitivityY = 10.0f;
    std::string TouchXInputMapTo = "Mouse X";
    std::string TouchYInputMapTo = "Mouse Y";
    engine::Ptr<vcam::FreeLookCamera> freeLook;
    bool IgnoreStartedOverGui = true;
    bool IgnoreIsOverGui = false;
    int RequiredFingerCount = 0;
    float Sensitivity = 1.0f;
    // Engine input axes added to the touch axes (empty: none), and the share of the orbit
    // axis's speed that a full push gives.
    std::string StickXInput = "RightX";
    std::string StickYInput = "RightY";
    float StickSpeed = 0.5f;

  private:
    float zoomOuterRange = 0.0f;
    float zoomInnerRange = 0.0f;
    float zoomDefaultRange = 0.0f;
    float currentMidRagRad = 0.0f;
    float newMidRigRad = 0.0f;
    int activationHandle_ = 0;
    engine::Ptr<engine::Component> brain_;
    std::vector<const touch::Finger*> fingers_;  // reused every frame
};

}  // namespace trackside
