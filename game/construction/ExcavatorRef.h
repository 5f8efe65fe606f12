#pragma once
// The excavator model the excavator controller operates: the slewing body, the boom (arm), the
// stick (forearm) and the bucket (the tool), the three turning about their local x axes within
// limits on their rotation quaternion's x; the bucket's fill, the thrown dirt, the track belts,
// the guide line, the car and the bucket's socket.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/Component.h"

namespace trackside {

namespace engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace engine
namespace vehicle {
class CarController;
}

class HookPickup;
class LineRendererArrow;

class ExcavatorRef final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(ExcavatorRef)
  public:
    void Awake() override;
    // Back to the first pose, a second per part: bucket, forearm, arm, then body.
    void ResetOrientation();

    engine::Ptr<vehicle::CarController> carController;
    engine::Ptr<engine::GameObject> excavatorBody;
    engine::Ptr<engine::GameObject> excavatorArm;
    engine::Ptr<engine::GameObject> excavatorForeArm;
    engine::Ptr<engine::GameObject> excavatorBucket;
    engine::Ptr<engine::GameObject> segmentedPiece;
    engine::Ptr<engine::ParticleSystem> excavThrownPart;
    float excavatorBodyTorqueValue = 20.0f;
    float excavatorArmTorqueValue = 10.0f;
    float excavatorForeArmTorqueValue = 15.0f;
    float excavatorBucketTorqueValue = 20.0f;
    float armUpLimit = 0.125f;
    float armDownLimit = -0.235f;
    float foreArmCloseLimit = 0.27f;
    float foreArmFarLimit = -0.716f;
    float bucketUpLimit = 0.822f;
    float bucketDownLimit = -0.269f;
    std::vector<engine::Ptr<engine::MeshRenderer>> excavatorTrack;
    engine::Ptr<LineRendererArrow> rendererArrow;
    engine::Ptr<HookPickup> hookPickup;

    // Body, arm, forearm, bucket and the car are set.
    bool IsComplete() const;

  private:
    struct Pose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    // Body, arm, forearm, bucket.
    Pose poses_[4];
};

}  // namespace trackside
