#pragma once
// Fills one road spline with traffic vehicles, evenly spaced, each in one of two lanes on the
// side of its direction of travel; the vehicles become this object's children.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "spline/SplineDirection.h"

namespace trackside {

namespace engine {
class GameObject;
class Template;
}  // namespace engine
namespace spline {
class SplineComponent;
class SplineFollowerComponent;
}  // namespace spline
class TrafficController;

class TrafficObjectController final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(TrafficObjectController)
  public:
    using Templates = std::vector<engine::Ptr<engine::Template>>;
    using Followers = std::vector<engine::Ptr<spline::SplineFollowerComponent>>;
    // Sideways offsets of the two lanes from the road's middle line.
    static constexpr float kNearLane = 2.5f;
    static constexpr float kFarLane = 7.0f;

    void SpawnTrafficPM(const Templates& toSpawnFrom, int amount);
    const Followers& SpawnTrafficPM(int amount, const Templates& trafficToSpawn);
    // Draws the template from all but the list's last one (a list of one gives that one).
    spline::SplineFollowerComponent* SpawnACar(double startPosition,
                                               const Templates& trafficToSpawn);
    spline::SplineFollowerComponent* SpawnACar(double startPosition,
                                               const engine::Template& toSpawn);
    void ChangePositionOf(spline::SplineFollowerComponent& toChange, double positionNew);
    void DespawnACar(engine::GameObject* toDesapwn);
    void DeleteAllCars();

    engine::Ptr<TrafficController> trafficController;
    Followers splines;
    bool Both = false;
    spline::SplineDirection direction = spline::SplineDirection::Forward;
    int amountToSpawn = 0;
    engine::Ptr<spline::SplineComponent> toUseAsSpline;
    std::vector<float> allPositionsSet;
};

}  // namespace trackside
