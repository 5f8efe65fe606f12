#pragma once
// A level's traffic: switched off altogether, or on, and then optionally culled every 5 s so
// that only vehicles near the player are active. PopulateRoads fills the level's roads from
// the vehicle templates when the level's file describes its traffic by road.
#include <vector>

#include "engine/Component.h"

namespace trackside {

namespace engine {
class GameObject;
class Template;
}  // namespace engine
class SplineTrafficAI;
class TrafficObjectController;

class TrafficController final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(TrafficController)
  public:
    static constexpr float kCheckInterval = 5.0f;

    void InstantiateTraffic();
    void CheckStatusOfCars();
    // CarsToSpawn vehicles on each road of allTrafficObjectControllers, added to AllVehicles.
    void PopulateRoads();
    // Vehicles the last PopulateRoads made.
    int TotalCars() const { return totalCars; }

    std::vector<engine::Ptr<engine::Template>> trafficToSpawn;
    std::vector<engine::Ptr<TrafficObjectController>> allTrafficObjectControllers;
    engine::Ptr<engine::GameObject> player;
    std::vector<engine::Ptr<SplineTrafficAI>> AllVehicles;
    int CarsToSpawn = 0;
    // Compared with the squared distance to the player (m²).
    int FarDistanceOfTraffic = 0;
    bool toReduceTraffic = false;
    bool toInstantiateTraffic = false;

  private:
    int totalCars = 0;
};

}  // namespace trackside
