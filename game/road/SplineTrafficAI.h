#pragma once
// A traffic vehicle on a road spline. Its follower moves it; this only changes the follower's
// speed: three look-ahead rays brake it while anything stands in front and let it speed up
// again to its cruising speed when the road is clear. It spins the wheels by the distance
// travelled, lights the brake lamps while braking, stops dead with its headlights on for 5 s
// when the player's car hits it and, with useJunctions, takes a random way at each junction
// node without a jump. Far vehicles are switched off by the traffic controller.
#include <glm/vec3.hpp>
#include <span>
#include <vector>

#include "engine/Component.h"
#include "spline/Spline.h"

namespace trackside {

namespace engine {
class GameObject;
class LensFlare;
class Rigidbody;
class Transform;
}  // namespace engine
namespace spline {
class SplineFollowerComponent;
struct SplineNodeConnection;
}  // namespace spline
class TweenLensFlare;

class SplineTrafficAI final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(SplineTrafficAI)
  public:
    static constexpr float kCollisionStopTime = 5.0f;
    static constexpr float kLightCheckTime = 10.0f;
    // Near an end of its spline a vehicle cannot carry straight on over a node.
    static constexpr double kSplineEndShare = 0.05;

    // Fills empty fields from the template's children (and makes missing ray points).
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void LeftIndicator();
    void RightIndicator();
    void ResetIndicators();
    void BrakeLightsOn();
    void BrakeLightsOff();
    void CloseTrafficLightDetect();
    void ResetIntensity();

    void OnNode(std::span<const spline::SplineNodeLink> passed);
    void SwitchSpline(const spline::SplineNodeConnection& from,
                      const spline::SplineNodeConnection& to);

    float OriginalSpeed() const { return originalSpeed; }
    bool HitAtleastOnce() const { return hitAtleastOnce; }
    bool RecentCollision() const { return recentCollision; }

    std::vector<engine::Ptr<engine::Transform>> carWheels;
    glm::vec3 multiple{120.0f, 0.0f, 0.0f};
    std::vector<engine::Ptr<engine::Transform>> rayPoints;
    engine::Ptr<spline::SplineFollowerComponent> splineFollower;
    bool useJunctions = false;
    int toDetect = 0;
    float detectDistance = 10.0f;
    float reductionSpeed = 0.15f;
    float increaseSpeed = 0.2f;
    bool trafficLightDetect = false;
    bool _headLightOn = false;
    engine::Ptr<TweenLensFlare> rightIndicatorFront, rightIndicatorBack, leftIndicatorFront,
        leftIndicatorBack;
    engine::Ptr<engine::LensFlare> brakeLightsRight, brakeLightLeft;
    engine::Ptr<engine::GameObject> headLights;

  private:
    void FillFromChildren();
    void SetBrakeLights(bool on);

    glm::vec3 lastPosition{0.0f};
    float originalSpeed = 0.0f;
    bool hitAtleastOnce = false;
    bool recentCollision = false;
    engine::Rigidbody* body_ = nullptr;
    int nodeListener_ = 0;
};

}  // namespace trackside
