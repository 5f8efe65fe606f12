#pragma once
// A self-running train of a station manager level, on its engine beside the follower, the
// TrainEngine and the engine's Wagon. Released by its level, it chains its vehicles and runs to
// the end of its spline, where it leaves the yard (deactivated) and tells the level. Touching
// another train fails the level, once both have run for 2 seconds since their release.
#include <vector>

#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace trackside {

namespace spline {
class SplineFollowerComponent;
}  // namespace spline

class GameEvent;
class Wagon;

class StationManagerTrainController final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(StationManagerTrainController)
  public:
    // Collisions count only from this long after the release.
    static constexpr float kCollisionGrace = 2.0f;

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Chains the vehicles behind the engine and starts listening for the spline's end.
    void SetupTrain();
    // Set up and past its grace after the release.
    bool CanCollide() const { return isInitiated && canCollideNow; }
    spline::SplineFollowerComponent* Follower() const;

    engine::Ptr<GameEvent> onCollide;
    // Engine first.
    std::vector<engine::Ptr<Wagon>> allWagonsInSequence;
    bool hasReachedEnd = false;
    engine::CallbackList OnReachedEndPoint;

  private:
    void EndReached();
    bool IsOwnVehicle(const Wagon* wagon) const;
    engine::Routine AllowCollisionsLater();

    bool isInitiated = false;
    bool canCollideNow = false;
    int endListener_ = -1;
};

}  // namespace trackside
