#pragma once
// The lighter traffic vehicle: the same look-ahead rays and speed rules as SplineTrafficAI and
// the wheel spin, without lamps, collisions or junctions. Without a follower it does nothing.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/Component.h"

namespace trackside {

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine
namespace spline {
class SplineFollowerComponent;
}

class CarWheelRotate final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(CarWheelRotate)
  public:
    // Fills empty ray points from the children named RaycastPoint_Center, _Right and _Left.
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    std::vector<engine::Ptr<engine::Transform>> carWheels;
    glm::vec3 multiple{120.0f, 0.0f, 0.0f};
    std::vector<engine::Ptr<engine::Transform>> rayPoints;
    engine::Ptr<spline::SplineFollowerComponent> splineFollower;
    int toDetect = 0;
    float detectDistance = 10.0f;
    float reductionSpeed = 0.05f;
    float increaseSpeed = 0.2f;

  private:
    glm::vec3 lastPosition{0.0f};
    float originalSpeed = 0.0f;
    bool hitAtleastOnce = false;
    engine::Rigidbody* body_ = nullptr;
};

}  // namespace trackside
