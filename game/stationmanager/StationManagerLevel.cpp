/*
 * Opens a level, creates its trains and reports when the last one arrives. Open builds and
 * switches the scenery, runs the start callbacks and then calls StartTrains, which gives each
 * usable train a release routine and an arrival listener. Each arrival rechecks all of
 * spawnedTrains, and the one that completes the set raises OnLevelCompleteEvent. Open is meant to
 * run once per level object, since spawnedTrains is only ever added to.
 */
#include "game/stationmanager/StationManagerLevel.h"

#include <string>

#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "game/stationmanager/StationManagerTrainController.h"
#include "spline/SplineComponent.h"
#include "spline/SplineFollowerComponent.h"

namespace trackside {

TRACKSIDE_TYPE(StationManagerLevel, engine::Behaviour) {
    using L = StationManagerLevel;
    t.Field("levelElements", &L::levelElements)
        .Doc("the level's scenery and track, active only while the level is open");
    t.Field("toShowAds", &L::toShowAds)
        .Doc("leaving the level-clear dialog may show an interstitial");
    t.Field("startingCamera", &L::startingCamera)
        .Doc("the session places its overview camera at startingCameraPosition");
    t.Field("startingCameraPosition", &L::startingCameraPosition).Doc("opening camera pose");
    t.Field("toClose", &L::toClose).Doc("objects deactivated while this level is open");
    t.Field("toOpen", &L::toOpen).Doc("objects activated while this level is open");
    t.Field("toDoOnStartLevel", &L::toDoOnStartLevel).Doc("run when the level opens");
    t.Field("OnLevelCompleteEvent", &L::OnLevelCompleteEvent)
        .Doc("run when every train has reached its end");
    t.Field("currentLevel", &L::currentLevel).Doc("true while this level is the open one");
    t.Field("allTracksInLevel", &L::allTracksInLevel)
        .Doc("the level's trains, created when it opens and released on their schedule");
    t.Method("Open", &L::Open);
    t.Method("Completed", &L::Completed);
    t.Method("BuildElements", &L::BuildElements);
}

void StationManagerLevel::Open() {
    BuildElements();
    currentLevel = true;
    if (engine::GameObject* elements = levelElements.Get()) elements->SetActive(true);
    // toClose goes first, so an object in both lists ends up active.
    for (const auto& object : toClose)
        if (object) object->SetActive(false);
    for (const auto& object : toOpen)
        if (object) object->SetActive(true);
    // These callbacks run before StartTrains, so they find no trains from this opening yet.
    toDoOnStartLevel.Invoke();
    StartTrains();
}

void StationManagerLevel::BuildElements() {
    engine::GameObject* elements = levelElements.Get();
    if (elements && world().HasDeferred(*elements)) world().BuildDeferred(*elements);
}

void StationManagerLevel::StartTrains() {
    for (size_t i = 0; i < allTracksInLevel.size(); ++i) {
        const StationManagerSplineTrain& entry = allTracksInLevel[i];
        const engine::Template* source = entry.trainTemplate.Get();
        engine::GameObject* copy = source ? world().Instantiate(*source) : nullptr;
        auto* train =
            copy ? copy->GetComponentInChildren<StationManagerTrainController>(true) : nullptr;
        if (!train) {
            engine::Log::Warning("StationManagerLevel " + GetName() + ": train " +
                                 std::to_string(i) +
                                 " has no template with a StationManagerTrainController; "
                                 "it is left out");
            // A copy without the controller is removed and never enters spawnedTrains, so it
            // cannot hold up completion.
            if (copy) world().Destroy(copy);
            continue;
        }
        spawnedTrains.push_back(train);
        if (spline::SplineFollowerComponent* follower = train->Follower())
            follower->SetSpline(entry.toFollow.Get());
        copy->SetActive(false);
        // The routine runs on the level because the train's own object is inactive. All waits
        // start together: entries of 5 and 12 seconds release at 5 and 12, not 5 and 17.
        StartCoroutine(ReleaseLater(train, entry.timeToSpawnAfter));
        train->OnReachedEndPoint.AddListener([this] { TrainReachedEnd(); });
    }
}

engine::Routine StationManagerLevel::ReleaseLater(engine::Ptr<StationManagerTrainController> train,
                                                  float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // The train may have been destroyed during the wait, so the pointer is read only now.
    StationManagerTrainController* released = train.Get();
    if (!released) co_return;
    // The controller may sit on a child, so the object is activated from its root, before
    // SetupTrain runs.
    released->transform().root().gameObject().SetActive(true);
    released->SetupTrain();
}

void StationManagerLevel::TrainReachedEnd() {
    // A train must have hasReachedEnd set before it raises its event, or the last arrival would
    // not count.
    if (HaveAllTrainsReached()) {
        engine::Log::Info("AllTrainsReached");
        Completed();
    } else {
        engine::Log::Info("SomeTrainsAreLeft");
    }
}

void StationManagerLevel::Completed() {
    engine::Log::Info("Last Train Reached End");
    OnLevelCompleteEvent.Invoke();
}

bool StationManagerLevel::HaveAllTrainsReached() const {
    std::vector<bool> reached;
    reached.reserve(spawnedTrains.size());
    for (const auto& train : spawnedTrains) reached.push_back(train && train->hasReachedEnd);
    // Three trains give threshold 2, so all three must be true; an empty list gives false. A train
    // that no longer exists counts as not arrived.
    return ExceedsThreshold(static_cast<int>(spawnedTrains.size()) - 1, reached);
}

bool StationManagerLevel::ExceedsThreshold(int threshold, const std::vector<bool>& bools) {
    int count = 0;
    for (const bool value : bools)
        if (value && ++count > threshold) return true;
    return false;
}

}  // namespace trackside
