#include "game/flow/Level.h"

#include "engine/Log.h"
#include "engine/Reflect.h"
#include "game/train/TrainEngineControllable.h"
#include "game/train/TrainWagonSequence.h"
#include "spline/SplineComponent.h"
#include "spline/SplineFollowerComponent.h"
#include "spline/SplinePositionerComponent.h"

namespace trackside {

TRACKSIDE_TYPE(Level, engine::Behaviour) {
    t.Field("instantiationPoint", &Level::instantiationPoint);
    t.Field("destinationPoint", &Level::destinationPoint);
    t.Field("levelElements", &Level::levelElements);
    t.Field("toShowAds", &Level::toShowAds);
    t.Field("startingCamera", &Level::startingCamera);
    t.Field("startingCameraPosition", &Level::startingCameraPosition);
    t.Field("startingSpline", &Level::startingSpline);
    t.Field("allSplines", &Level::allSplines);
    t.Field("toClose", &Level::toClose);
    t.Field("toOpen", &Level::toOpen);
    t.Field("toDoOnStartLevel", &Level::toDoOnStartLevel);
    t.Field("OnLevelCompleteEvent", &Level::OnLevelCompleteEvent);
    t.Field("currentLevel", &Level::currentLevel);
    t.Field("requireWagons", &Level::requireWagons);
    t.Field("wagonGroup", &Level::wagonGroup);
    t.Method("Open", &Level::Open);
    t.Method("Completed", &Level::Completed);
}

void Level::Open(TrainEngineControllable* train) {
    currentLevel = true;
    // The engine finds its follower only before its first frame, which is after the level opens.
    auto* follower =
        train ? train->gameObject().GetComponent<spline::SplineFollowerComponent>() : nullptr;
    engine::Transform* start = instantiationPoint.Get();
    auto* startMark =
        start ? start->gameObject().GetComponent<spline::SplinePositionerComponent>() : nullptr;
    if (follower && startMark && startingSpline) {
        const double startPercent = startMark->Position();
        follower->SetSpline(startingSpline.Get());
        follower->startPercent = static_cast<float>(startPercent);
        follower->SetPercent(startPercent);
    } else {
        engine::Log::Warning(
            "Level " + GetName() +
            " needs a train with a spline follower, a startingSpline and a spline positioner on "
            "its instantiationPoint; the train stays where it is");
    }
    if (engine::GameObject* elements = levelElements.Get()) elements->SetActive(true);
    for (const auto& object : toClose)
        if (object) object->SetActive(false);
    for (const auto& object : toOpen)
        if (object) object->SetActive(true);
    if (requireWagons && !wagonGroup)
        engine::Log::Warning("Level " + GetName() +
                             " requires wagons but has no wagonGroup; its goal does not wait");
    toDoOnStartLevel.Invoke();
}

bool Level::WagonsMissing() const {
    const TrainWagonSequence* group = wagonGroup.Get();
    return requireWagons && group && !group->IsCoupled();
}

void Level::Completed() {
    OnLevelCompleteEvent.Invoke();
}

}  // namespace trackside
