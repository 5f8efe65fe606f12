#pragma once
// The train's camera cycle (element 0 is the orbit follow camera) and the hand-over to and from
// the road vehicle's camera. The active train camera has priority 10, the others 0.
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"
#include "vcam/FreeLookCamera.h"
#include "vcam/VirtualCamera.h"

namespace trackside {

class TrainCameraSystem final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(TrainCameraSystem)
  public:
    void Start() override;

    void ChangeCameraIndex(int index);
    void ChangeCamera();
    void GoToFollowCam();
    // A new camera at the mount point, with the follow camera's lens, reached last in the cycle.
    void AddCameraToList(engine::Transform* parent);
    void ChangeFollowCamProps(float height, float dist);
    void SwitchToCar();
    void SwitchToTrain();
    int Counter() const { return counter; }

    std::vector<engine::Ptr<vcam::VirtualCamera>> allCameras;
    engine::Ptr<vcam::FreeLookCamera> followCamera;
    engine::Ptr<vcam::VirtualCamera> carCam;

  private:
    int counter = 0;
};

}  // namespace trackside
