#include "vcam/FreeLookCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/Reflect.h"
#include "vcam/AxisInputProvider.h"

namespace trackside::vcam {

TRACKSIDE_TYPE(CameraOrbit, void) {
    t.Field("height", &CameraOrbit::height);
    t.Field("radius", &CameraOrbit::radius);
}

TRACKSIDE_TYPE(OrbitAxis, void) {
    t.Field("value", &OrbitAxis::value);
    t.Field("speed", &OrbitAxis::speed);
    t.Field("inputAxisName", &OrbitAxis::inputAxisName);
}

TRACKSIDE_TYPE(FreeLookCamera, VirtualCamera) {
    t.Field("topOrbit", &FreeLookCamera::topOrbit);
    t.Field("middleOrbit", &FreeLookCamera::middleOrbit);
    t.Field("bottomOrbit", &FreeLookCamera::bottomOrbit);
    t.Field("xAxis", &FreeLookCamera::xAxis);
    t.Field("yAxis", &FreeLookCamera::yAxis);
}

FreeLookCamera::FreeLookCamera() {
    followOffset = glm::vec3(0.0f);
}

CameraOrbit FreeLookCamera::CurrentOrbit() const {
    const float y = std::clamp(yAxis.value, 0.0f, 1.0f);
    const CameraOrbit& low = y < 0.5f ? bottomOrbit : middleOrbit;
    const CameraOrbit& high = y < 0.5f ? middleOrbit : topOrbit;
    const float t = y < 0.5f ? y * 2.0f : (y - 0.5f) * 2.0f;
    return CameraOrbit{low.height + (high.height - low.height) * t,
                       low.radius + (high.radius - low.radius) * t};
}

glm::vec3 FreeLookCamera::BodyOffset() const {
    const CameraOrbit orbit = CurrentOrbit();
    const glm::vec3 behind(0.0f, orbit.height, -orbit.radius);
    return followOffset + engine::EulerToQuat({0.0f, xAxis.value, 0.0f}) * behind;
}

void FreeLookCamera::ReadInput(float deltaTime) {
    IAxisInputProvider* provider = InstalledAxisInputProvider();
    if (!provider) return;
    if (!xAxis.inputAxisName.empty()) {
        xAxis.value += provider->GetAxisValue(xAxis.inputAxisName) * xAxis.speed * deltaTime;
        xAxis.value = std::fmod(xAxis.value, 360.0f);
        if (xAxis.value < 0.0f) xAxis.value += 360.0f;
        if (xAxis.value >= 360.0f) xAxis.value = 0.0f;  // a tiny negative angle rounds up to 360
    }
    if (!yAxis.inputAxisName.empty()) {
        yAxis.value += provider->GetAxisValue(yAxis.inputAxisName) * yAxis.speed * deltaTime;
        yAxis.value = std::clamp(yAxis.value, 0.0f, 1.0f);
    }
}

}  // namespace trackside::vcam
