#pragma once
// Keeps scenery from hiding the car: what stands between the car camera and the car turns
// see-through for a moment. It never moves the camera.
#include "engine/Component.h"
#include "vcam/VirtualCamera.h"

namespace trackside {

// A trigger volume carried by the car camera: scenery with OccludeWhenPointed inside it turns
// see-through until it leaves.
class CameraOcclude final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(CameraOcclude)
  public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // The car's camera. Our cameras do no occlusion handling of their own, so the trigger
    // always stays on.
    engine::Ptr<vcam::VirtualCamera> _Camera;
};

}  // namespace trackside
