/*
 * Switches a level's traffic off as a whole or thins it out by distance, and can fill the roads
 * first. PopulateRoads has the listed roads spawn vehicles and collects their SplineTrafficAI in
 * AllVehicles, the list the other two methods work through. InstantiateTraffic either deactivates
 * that list or schedules CheckStatusOfCars, which turns vehicles on and off around the player.
 */
#include "game/road/TrafficController.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "game/road/SplineTrafficAI.h"
#include "game/road/TrafficObjectController.h"
#include "spline/SplineFollowerComponent.h"

namespace trackside {

TRACKSIDE_TYPE(TrafficController, engine::Behaviour) {
    t.Field("trafficToSpawn", &TrafficController::trafficToSpawn)
        .Doc("vehicle templates for populating roads (the last one is never drawn)");
    t.Field("allTrafficObjectControllers", &TrafficController::allTrafficObjectControllers)
        .Doc("the level's road populators");
    t.Field("player", &TrafficController::player).Doc("distances are measured to it");
    t.Field("AllVehicles", &TrafficController::AllVehicles).Doc("every traffic vehicle");
    t.Field("CarsToSpawn", &TrafficController::CarsToSpawn)
        .Doc("vehicles per road")
        .Range(0, 10000);
    t.Field("FarDistanceOfTraffic", &TrafficController::FarDistanceOfTraffic)
        .Doc("active while the squared distance to the player is below this, m²");
    t.Field("toReduceTraffic", &TrafficController::toReduceTraffic)
        .Doc("switch far vehicles off every 5 s");
    t.Field("toInstantiateTraffic", &TrafficController::toInstantiateTraffic)
        .Doc("the level has traffic at all");
    t.Method("InstantiateTraffic", &TrafficController::InstantiateTraffic);
    t.Method("CheckStatusOfCars", &TrafficController::CheckStatusOfCars);
    t.Method("PopulateRoads", &TrafficController::PopulateRoads);
}

// A switch-off reaches just the vehicles already in AllVehicles, so roads have to be populated
// before this call.
void TrafficController::InstantiateTraffic() {
    if (!toInstantiateTraffic) {
        for (const engine::Ptr<SplineTrafficAI>& v : AllVehicles)
            if (SplineTrafficAI* vehicle = v.Get()) vehicle->gameObject().SetActive(false);
        return;
    }
    // The check is scheduled by name, and the first one comes after 5 s, not at once.
    if (toReduceTraffic) InvokeRepeating("CheckStatusOfCars", kCheckInterval, kCheckInterval);
}

void TrafficController::CheckStatusOfCars() {
    const engine::GameObject* target = player.Get();
    if (!target) return;
    const glm::vec3 at = target->transform().position();
    // The limit is already a square: 10000 keeps vehicles nearer than 100 m active, and one at
    // exactly 100 m goes off. At the default 0 no vehicle passes.
    const float limit = static_cast<float>(FarDistanceOfTraffic);
    for (const engine::Ptr<SplineTrafficAI>& v : AllVehicles) {
        SplineTrafficAI* vehicle = v.Get();
        if (!vehicle) continue;
        engine::GameObject& object = vehicle->gameObject();
        const glm::vec3 d = object.transform().position() - at;
        const bool near = d.x * d.x + d.y * d.y + d.z * d.z < limit;
        if (near != object.activeSelf()) object.SetActive(near);
    }
}

void TrafficController::PopulateRoads() {
    totalCars = 0;
    for (const engine::Ptr<TrafficObjectController>& r : allTrafficObjectControllers) {
        TrafficObjectController* road = r.Get();
        if (!road) continue;
        // A road may hold followers from an earlier population, so collecting starts at the old
        // size: with 3 before and 2 spawned, indices 3 and 4 are added.
        const size_t before = road->splines.size();
        road->SpawnTrafficPM(trafficToSpawn, CarsToSpawn);
        for (size_t i = before; i < road->splines.size(); ++i)
            if (spline::SplineFollowerComponent* follower = road->splines[i].Get()) {
                AllVehicles.emplace_back(follower->gameObject().GetComponent<SplineTrafficAI>());
                ++totalCars;
            }
    }
}

}  // namespace trackside
