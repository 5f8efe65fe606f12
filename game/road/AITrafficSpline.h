#pragma once
// The simplest traffic vehicle: no rays. It stops while its trigger touches a traffic vehicle
// further along the spline or the player, and drives on at its starting speed when such a
// contact ends. Scene callbacks can stop it for 5 s or switch it off and on.
#include <vector>

#include "engine/Component.h"

namespace trackside {

namespace engine {
class Transform;
}
namespace spline {
class SplineFollowerComponent;
}

class AITrafficSpline final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(AITrafficSpline)
  public:
    static constexpr float kStopTime = 5.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void StopMovement();
    void RestartMovement();
    void CloseObject();
    void OpenObject();

    engine::Ptr<spline::SplineFollowerComponent> follower;
    std::vector<engine::Ptr<engine::Transform>> wheels;
    float amountOfVehMo = 100.0f;
    float originalSpeed = 0.0f;
    bool shouldMove = true;

  private:
    void SetSpeed(float speed);
};

}  // namespace trackside
