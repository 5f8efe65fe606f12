#pragma once
// The truck crane model the mobile crane controller operates: the slewing superstructure, the
// luffing boom base, three telescopic sections (their local x is their extension), two
// outriggers, the hook block, their limits and speeds, the hoist rope, the guide line, the car
// that drives the truck and the hook's socket.
#include "engine/Component.h"

namespace trackside {

namespace engine {
class AudioSource;
}
namespace vehicle {
class CarController;
}

class HookPickup;
class LineRendererArrow;
class RopeControllerSimple;

class MobileCraneRef final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(MobileCraneRef)
  public:
    engine::Ptr<vehicle::CarController> carController;
    engine::Ptr<RopeControllerSimple> coilScript;
    engine::Ptr<LineRendererArrow> rendererArrow;
    engine::Ptr<engine::Transform> body;
    engine::Ptr<engine::Transform> arm1;
    engine::Ptr<engine::Transform> arm2;
    engine::Ptr<engine::Transform> arm3;
    engine::Ptr<engine::Transform> arm4;
    engine::Ptr<engine::Transform> feet1;
    engine::Ptr<engine::Transform> feet2;
    engine::Ptr<engine::Transform> hook;
    float bodyTorqueValue = 20.0f;
    float arm1TorqueValue = 15.0f;
    // Per physics step (and per frame in the reset), not scaled by time.
    float arm4AddForceValue = 0.04f;
    float feetAddForceValue = 10.0f;
    float arm1UpLimit = 60.0f;
    float arm1DownLimit = 6.0f;
    float arm2ForwardLimit = 11.53f;
    float arm2BackwardLimit = 4.61f;
    float arm3ForwardLimit = 7.66f;
    float arm3BackwardLimit = 0.66f;
    float arm4ForwardLimit = 7.0f;
    float arm4BackwardLimit = 0.51f;
    float feetUpLimit = 0.5f;
    float feetDownLimit = 0.08f;
    engine::Ptr<engine::AudioSource> feetLiftSound;
    engine::Ptr<HookPickup> hookPickup;

    // Every part the crane moves, the car and the rope are set (the guide line and the feet
    // sound may be missing).
    bool IsComplete() const;
};

}  // namespace trackside
