/*
 * Turns two axis values into an offset from the follow target: Y picks and mixes two neighbouring
 * orbits, X swings the result around the vertical. The base class's UpdateState drives it, calling
 * ReadInput first while the camera is live and then BodyOffset if there is a follow target. The
 * base then turns the offset by bindingMode.
 */
#include "vcam/FreeLookCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/Reflect.h"
#include "vcam/AxisInputProvider.h"

namespace trackside::vcam {

TRACKSIDE_TYPE(CameraOrbit, void) {
    t.Field("height", &CameraOrbit::height).Doc("height above the target, m").Range(-1000, 1000);
    t.Field("radius", &CameraOrbit::radius).Doc("distance around the target, m").Range(0, 1000);
}

TRACKSIDE_TYPE(OrbitAxis, void) {
    t.Field("value", &OrbitAxis::value)
        .Doc("X: degrees around the target, 0 behind; Y: 0 bottom .. 1 top orbit")
        .Range(-360, 360);
    t.Field("speed", &OrbitAxis::speed).Doc("change per second at full input").Range(-1000, 1000);
    t.Field("inputAxisName", &OrbitAxis::inputAxisName)
        .Doc("the input axis read while live; empty: no input");
}

TRACKSIDE_TYPE(FreeLookCamera, VirtualCamera) {
    t.Field("topOrbit", &FreeLookCamera::topOrbit).Doc("the orbit at Y axis 1");
    t.Field("middleOrbit", &FreeLookCamera::middleOrbit).Doc("the orbit at Y axis 0.5");
    t.Field("bottomOrbit", &FreeLookCamera::bottomOrbit).Doc("the orbit at Y axis 0");
    t.Field("xAxis", &FreeLookCamera::xAxis).Doc("angle around the target, degrees, 0 behind it");
    t.Field("yAxis", &FreeLookCamera::yAxis)
        .Doc("from the bottom orbit (0) through the middle to the top (1)");
}

FreeLookCamera::FreeLookCamera() {
    followOffset = glm::vec3(0.0f);
}

CameraOrbit FreeLookCamera::CurrentOrbit() const {
    // Clamped here as well, because ReadInput limits the value only when the axis has an input
    // name and a provider is installed.
    const float y = std::clamp(yAxis.value, 0.0f, 1.0f);
    const CameraOrbit& low = y < 0.5f ? bottomOrbit : middleOrbit;
    const CameraOrbit& high = y < 0.5f ? middleOrbit : topOrbit;
    // Rescales each half of the axis to 0..1. With the default orbits, y 0.75 gives t 0.5 between
    // middle and top: height 3.75, radius 4.5.
    const float t = y < 0.5f ? y * 2.0f : (y - 0.5f) * 2.0f;
    return CameraOrbit{low.height + (high.height - low.height) * t,
                       low.radius + (high.radius - low.radius) * t};
}

glm::vec3 FreeLookCamera::BodyOffset() const {
    const CameraOrbit orbit = CurrentOrbit();
    const glm::vec3 behind(0.0f, orbit.height, -orbit.radius);
    // followOffset is added after the turn, so moving the X axis does not swing the orbit's
    // centre.
    return followOffset + engine::EulerToQuat({0.0f, xAxis.value, 0.0f}) * behind;
}

void FreeLookCamera::ReadInput(float deltaTime) {
    IAxisInputProvider* provider = InstalledAxisInputProvider();
    if (!provider) return;
    if (!xAxis.inputAxisName.empty()) {
        xAxis.value += provider->GetAxisValue(xAxis.inputAxisName) * xAxis.speed * deltaTime;
        // fmod keeps the sign of its input, so 370 becomes 10 but -10 stays -10 and needs the
        // added turn to reach 350.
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
