#pragma once
// An orbit camera around its follow target: three orbits (top, middle, bottom), each a height
// above the target and a radius around it. The Y axis (0..1) slides the camera from the
// bottom orbit (0) through the middle (0.5) to the top (1); the X axis is the angle around
// the target in degrees, 0 behind it. While live, both axes move by the input the installed
// axis provider gives for their names (see AxisInputProvider.h).
#include <string>

#include "vcam/VirtualCamera.h"

namespace trackside::vcam {

struct CameraOrbit {
    TRACKSIDE_RECORD(CameraOrbit)
  public:
    float height = 0.0f;
    float radius = 0.0f;
};

struct OrbitAxis {
    TRACKSIDE_RECORD(OrbitAxis)
  public:
    float value = 0.0f;
    // Change per second for an input of 1.
    float speed = 0.0f;
    // The name the axis provider is asked for; empty: the axis takes no input.
    std::string inputAxisName;
};

class FreeLookCamera final : public VirtualCamera {
    TRACKSIDE_REFLECTED(FreeLookCamera)
  public:
    // The orbit is the whole offset, so the follow offset starts at zero; set, it shifts the
    // orbit's centre.
    FreeLookCamera();

    // The orbit for the present Y axis value, straight between neighbouring orbits.
    CameraOrbit CurrentOrbit() const;

    CameraOrbit topOrbit{5.0f, 3.0f};
    CameraOrbit middleOrbit{2.5f, 6.0f};
    CameraOrbit bottomOrbit{0.5f, 4.0f};
    // Degrees, kept in [0, 360).
    OrbitAxis xAxis{0.0f, 300.0f, "Mouse X"};
    // 0..1; values beyond are clamped.
    OrbitAxis yAxis{0.5f, 2.0f, "Mouse Y"};

  protected:
    glm::vec3 BodyOffset() const override;
    void ReadInput(float deltaTime) override;
};

}  // namespace trackside::vcam
