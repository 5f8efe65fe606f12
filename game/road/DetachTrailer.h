#pragma once
// Unhitches its trailer when its channel is raised and stops the trailer's own trigger from
// hitching it again; the car camera lets go of its target for a second and then takes the
// player vehicle anew (with the camera settings it has).
#include "game/core/GameEventListenerMB.h"

namespace trackside {

namespace vehicle {
class Trailer;
}
class AttachTrailer;

class DetachTrailer final : public GameEventListenerMB {
    TRACKSIDE_REFLECTED(DetachTrailer)
  public:
    void OnEventRaised() override;
    void ResetCamera();

    engine::Ptr<vehicle::Trailer> truckTrailer;
    engine::Ptr<AttachTrailer> attachTrailer;
};

}  // namespace trackside
