#pragma once
// Pinching moves the car camera nearer or farther, between zoomInnerRange and zoomOuterRange,
// its height following the distance. Fingers that started on the controls do not pinch. The
// first frame puts the camera at zoomInnerRange; after that only a pinch moves it.
#include <vector>

#include "engine/Component.h"

namespace trackside {

namespace touch {
struct Finger;
}
namespace vehicle {
class CarCamera;
}

class VehicleCamZoom final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(VehicleCamZoom)
  public:
    void LateUpdate() override;

    float zoomInnerRange = 5.0f;
    float zoomOuterRange = 14.0f;
    float heightFactor = 0.35f;
    engine::Ptr<vehicle::CarCamera> carCamera;

  private:
    float currentMidRagRad = 0.0f;
    std::vector<const touch::Finger*> fingers_;
};

}  // namespace trackside
