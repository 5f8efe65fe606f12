/*
 * Spawns vehicles along one road and keeps their followers and start shares in two parallel lists.
 * SpawnTrafficPM spreads the starts evenly, the first SpawnACar draws a template, and the second
 * creates the vehicle as a child of this object and sets its direction, lane, road and position.
 * DeleteAllCars relies on that parenting to find the vehicles again.
 */
#include "game/road/TrafficObjectController.h"

#include <random>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "game/road/TrafficController.h"
#include "spline/SplineCodecs.h"
#include "spline/SplineComponent.h"
#include "spline/SplineFollowerComponent.h"

namespace trackside {

TRACKSIDE_TYPE(TrafficObjectController, engine::Behaviour) {
    t.Field("trafficController", &TrafficObjectController::trafficController)
        .Doc("the level's traffic controller");
    t.Field("splines", &TrafficObjectController::splines)
        .Doc("followers of the vehicles made here, in creation order");
    t.Field("Both", &TrafficObjectController::Both).Doc("each vehicle draws its own direction");
    t.Field("direction", &TrafficObjectController::direction)
        .Doc("direction of every vehicle when Both is off");
    t.Field("amountToSpawn", &TrafficObjectController::amountToSpawn)
        .Doc("vehicles made by the last population");
    t.Field("toUseAsSpline", &TrafficObjectController::toUseAsSpline)
        .Doc("the road the vehicles follow")
        .Required();
    t.Field("allPositionsSet", &TrafficObjectController::allPositionsSet)
        .Doc("start shares of the road, in creation order");
}

void TrafficObjectController::SpawnTrafficPM(const Templates& toSpawnFrom, int amount) {
    amountToSpawn = amount;
    const spline::SplineComponent* road = toUseAsSpline.Get();
    // With no road and Both set, the object is named "Traffic_None_Both".
    gameObject().SetName("Traffic_" + (road ? road->GetName() : std::string("None")) + "_" +
                         (Both                                            ? "Both"
                          : direction == spline::SplineDirection::Forward ? "Forward"
                                                                          : "Backward"));
    // Four vehicles start at 0, 0.25, 0.5 and 0.75, so a start of 1 never occurs. An amount of
    // zero or less skips the loop and with it the division.
    for (int i = 0; i < amountToSpawn; ++i)
        SpawnACar(static_cast<double>(i) / amountToSpawn, toSpawnFrom);
}

// The returned list also holds followers from earlier calls, because spawning appends to splines
// and does not clear it.
const TrafficObjectController::Followers& TrafficObjectController::SpawnTrafficPM(
    int amount, const Templates& trafficToSpawn) {
    SpawnTrafficPM(trafficToSpawn, amount);
    return splines;
}

spline::SplineFollowerComponent* TrafficObjectController::SpawnACar(
    double startPosition, const Templates& trafficToSpawn) {
    if (trafficToSpawn.empty()) {
        engine::Log::Warning("TrafficObjectController on " + GetName() +
                             " was given no vehicle templates");
        return nullptr;
    }
    // The upper bound is inclusive, so five templates give indices 0 to 3 and leave out the last.
    // A single template would give -1, which is raised to 0, so that one is drawn. The size
    // becomes an int first, as an unsigned subtraction would wrap.
    const int last = std::max(0, static_cast<int>(trafficToSpawn.size()) - 2);
    const int index = std::uniform_int_distribution<int>(0, last)(world().Random());
    const engine::Template* chosen = trafficToSpawn[static_cast<size_t>(index)].Get();
    return chosen ? SpawnACar(startPosition, *chosen) : nullptr;
}

spline::SplineFollowerComponent* TrafficObjectController::SpawnACar(
    double startPosition, const engine::Template& toSpawn) {
    engine::GameObject* vehicle = world().Instantiate(toSpawn, &transform());
    auto* follower = vehicle ? vehicle->GetComponent<spline::SplineFollowerComponent>() : nullptr;
    if (!follower) {
        engine::Log::Warning("TrafficObjectController on " + GetName() + ": template " +
                             toSpawn.Id() + " has no spline follower");
        return nullptr;
    }
    std::mt19937& random = world().Random();
    spline::SplineDirection way = direction;
    if (Both)
        way = std::uniform_int_distribution<int>(0, 1)(random) == 1
                  ? spline::SplineDirection::Backward
                  : spline::SplineDirection::Forward;
    const float lane = std::uniform_int_distribution<int>(0, 1)(random) == 1 ? kNearLane : kFarLane;
    // The drawn lane is multiplied by the direction's sign, so with a sign of -1 a lane at x gets
    // the offset -x.
    follower->SetMotionOffset(glm::vec2(lane * static_cast<float>(spline::Sign(way)), 0.0f));
    follower->SetDirection(way);
    follower->SetSpline(toUseAsSpline.Get());
    ChangePositionOf(*follower, startPosition);
    // Both lists grow together and only after a successful spawn, which keeps entry i of each
    // about the same vehicle.
    splines.emplace_back(follower);
    allPositionsSet.push_back(static_cast<float>(startPosition));
    return follower;
}

// The current position and the stored start are written together so that they agree.
void TrafficObjectController::ChangePositionOf(spline::SplineFollowerComponent& toChange,
                                               double positionNew) {
    toChange.SetPercent(positionNew);
    toChange.startPercent = static_cast<float>(positionNew);
}

// The lists are not touched here, so the other vehicles keep their indices.
void TrafficObjectController::DespawnACar(engine::GameObject* toDesapwn) {
    if (toDesapwn) world().Destroy(toDesapwn);
}

void TrafficObjectController::DeleteAllCars() {
    splines.clear();
    allPositionsSet.clear();
    const auto& children = transform().Children();
    // Going from the back keeps the indices still to be visited valid as children are destroyed:
    // three children are visited as 2, 1, 0. Children without a follower stay.
    for (size_t i = children.size(); i-- > 0;) {
        engine::GameObject& child = children[i]->gameObject();
        if (child.GetComponent<spline::SplineFollowerComponent>()) world().DestroyImmediate(&child);
    }
}

}  // namespace trackside
