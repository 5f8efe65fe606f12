#include "game/flow/Level.h"

#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "game/train/TrainEngineControllable.h"
#include "game/train/TrainWagonSequence.h"
#include "spline/SplineComponent.h"
#include "spline/SplineFollowerComponent.h"
#include "spline/SplinePositionerComponent.h"

namespace trackside {

TRACKSIDE_TYPE(Level, engine::Behaviour) {
    t.Field("instantiationPoint", &Level::instantiationPoint)
        .Doc("train start; its spline positioner gives the fraction 0..1 along startingSpline");
    t.Field("destinationPoint", &Level::destinationPoint)
        .Doc("where the level ends; the goal is placed here");
    t.Field("levelElements", &Level::levelElements)
        .Doc("parent of the level's own objects; active only while the level is open");
    t.Field("toShowAds", &Level::toShowAds)
        .Doc("leaving the level-clear dialog may show an interstitial");
    t.Field("startingCamera", &Level::startingCamera)
        .Doc("the start camera takes the pose of startingCameraPosition, not a drawn offset");
    t.Field("startingCameraPosition", &Level::startingCameraPosition)
        .Doc("fixed pose of the start overview camera, used when startingCamera is set");
    t.Field("startingSpline", &Level::startingSpline).Doc("track spline the train starts on");
    t.Field("allSplines", &Level::allSplines)
        .Doc("the level's splines, for building the level; not read by the game");
    t.Field("toClose", &Level::toClose).Doc("objects deactivated while this level is open");
    t.Field("toOpen", &Level::toOpen).Doc("objects activated while this level is open");
    t.Field("toDoOnStartLevel", &Level::toDoOnStartLevel).Doc("run when the level opens");
    t.Field("OnLevelCompleteEvent", &Level::OnLevelCompleteEvent)
        .Doc("run when the level is completed");
    t.Field("currentLevel", &Level::currentLevel).Doc("true while this level is the open one");
    t.Field("requireWagons", &Level::requireWagons)
        .Doc("the goal clears the level only with wagonGroup coupled to the train");
    t.Field("wagonGroup", &Level::wagonGroup)
        .Doc("the wagon group the goal waits for when requireWagons is set");
    t.Method("Open", &Level::Open);
    t.Method("Completed", &Level::Completed);
    t.Method("BuildElements", &Level::BuildElements);
}

void Level::BuildElements() {
    engine::GameObject* elements = levelElements.Get();
    if (elements && world().HasDeferred(*elements)) world().BuildDeferred(*elements);
}

void Level::Open(TrainEngineControllable* train) {
    // Built first so that the elements exist before they are activated below and before the start
    // callbacks can reach them.
    BuildElements();
    currentLevel = true;
    // The engine finds its follower only before its first frame, which is after the level opens.
    auto* follower =
        train ? train->gameObject().GetComponent<spline::SplineFollowerComponent>() : nullptr;
    engine::Transform* start = instantiationPoint.Get();
    auto* startMark =
        start ? start->gameObject().GetComponent<spline::SplinePositionerComponent>() : nullptr;
    // All three are needed together: the marker's fraction has a meaning only on startingSpline,
    // and only a follower can be put there.
    if (follower && startMark && startingSpline) {
        const double startPercent = startMark->Position();
        // The spline goes in before the percent, because a fraction applied first would refer to
        // the follower's previous spline. A marker at 0.25 then puts the train at 0.25 of
        // startingSpline.
        follower->SetSpline(startingSpline.Get());
        // The field and the applied position get the same value, so a later read of startPercent
        // agrees with where the train stands.
        follower->startPercent = static_cast<float>(startPercent);
        follower->SetPercent(startPercent);
    } else {
        engine::Log::Warning(
            "Level " + GetName() +
            " needs a train with a spline follower, a startingSpline and a spline positioner on "
            "its instantiationPoint; the train stays where it is");
    }
    if (engine::GameObject* elements = levelElements.Get()) elements->SetActive(true);
    // Order decides conflicts: toClose runs before toOpen, so an object in both lists ends up
    // active, and one under levelElements can still be switched off by toClose.
    for (const auto& object : toClose)
        if (object) object->SetActive(false);
    for (const auto& object : toOpen)
        if (object) object->SetActive(true);
    if (requireWagons && !wagonGroup)
        engine::Log::Warning("Level " + GetName() +
                             " requires wagons but has no wagonGroup; its goal does not wait");
    // Runs last so that a callback can override any of the switches made above.
    toDoOnStartLevel.Invoke();
}

// Without a group the answer is false even when requireWagons is set, so an unset wagonGroup does
// not block the goal for good.
bool Level::WagonsMissing() const {
    const TrainWagonSequence* group = wagonGroup.Get();
    return requireWagons && group && !group->IsCoupled();
}

// Runs the callbacks and nothing else: currentLevel stays true and the objects switched by Open
// keep their state.
void Level::Completed() {
    OnLevelCompleteEvent.Invoke();
}

}  // namespace trackside
