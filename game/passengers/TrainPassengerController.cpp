/*
 * Moves walking figures between the platform and the wagon and reports when a whole group has
 * finished. PassengersEntering and PassengersExiting both collect the open door areas, reset their
 * counters, check that walking is possible, then spawn one figure per passenger with a route and
 * two listeners. The door listener updates seats and icons and, for the last figure, schedules the
 * closing of the doors; the route listener counts finished walks and fires the completion
 * callback. A figure that can't be spawned is counted through the same two steps at once, so the
 * totals still add up.
 */
#include "game/passengers/TrainPassengerController.h"

#include <cstddef>
#include <glm/geometric.hpp>
#include <random>
#include <string>

#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "game/flow/Kel_SceneManager.h"
#include "game/passengers/SeatedPeopleController.h"
#include "game/passengers/TrainPassengerAnimationController.h"
#include "game/passengers/TrainPassengerCanvas.h"

namespace trackside {

TRACKSIDE_TYPE(TrainMovementAreas, void) {
    // A station writes this flag through SetupPassengerDoors before its passengers start, so the
    // value from the scene lasts only until then.
    t.Field("toUse", &TrainMovementAreas::toUse).Doc("this door area is open at the station");
    t.Field("movementDirections", &TrainMovementAreas::movementDirections)
        .Doc("the walk between platform and wagon; element 0 is the door point");
    t.Field("areaToSpawnInMin", &TrainMovementAreas::areaToSpawnInMin)
        .Doc("one corner of the platform rectangle figures start from and end on")
        .Required();
    t.Field("areaToSpawnInMax", &TrainMovementAreas::areaToSpawnInMax)
        .Doc("the opposite corner")
        .Required();
}

TRACKSIDE_TYPE(TrainPassengerController, engine::Behaviour) {
    t.Field("seatedPeopleController", &TrainPassengerController::seatedPeopleController)
        .Doc("the seated figures inside the wagon");
    t.Field("allPassengersToSpawn", &TrainPassengerController::allPassengersToSpawn)
        .Doc("walking figure templates, one picked per figure");
    t.Field("allSeatedPassengersToSpawn", &TrainPassengerController::allSeatedPassengersToSpawn)
        .Doc("seated figure objects (scene data)");
    t.Field("trainAnim", &TrainPassengerController::trainAnim)
        .Doc("plays \"OpenTrainDoors\" and \"CloseTrainDoors\"");
    // The order matters: a station sets the flags by index, so element 2 takes its R1 setting.
    t.Field("allMovementAreas", &TrainPassengerController::allMovementAreas)
        .Doc("four door areas: left 1, left 2, right 1, right 2");
    t.Field("OnCompleteExit", &TrainPassengerController::OnCompleteExit)
        .Doc("run when every alighting figure has reached the platform");
    t.Field("OnCompleteEntry", &TrainPassengerController::OnCompleteEntry)
        .Doc("run when every boarding figure has finished its walk");
    t.Field("inTrainMin", &TrainPassengerController::inTrainMin)
        .Doc("one corner of the rectangle inside the wagon alighting figures start from");
    t.Field("inTrainMax", &TrainPassengerController::inTrainMax).Doc("the opposite corner");
    t.Method("PassengersEntering", &TrainPassengerController::PassengersEntering);
    t.Method("PassengersExiting", &TrainPassengerController::PassengersExiting);
    // The doors are closed through a delayed Invoke that names this method as a string, so the
    // name must stay the same in both places.
    t.Method("CloseTrainDoors", &TrainPassengerController::CloseTrainDoors);
}

namespace {
// The doors close this long after the last figure passed them (game seconds).
constexpr float kDoorCloseDelay = 1.0f;
// Any door is nearer than this.
constexpr float kFarAway = 1000000.0f;

// The distribution requires a <= b, and the swap lets the two corners be placed either way round:
// 5 and -2 give a value between -2 and 5.
float Between(float a, float b, std::mt19937& random) {
    if (a > b) std::swap(a, b);
    return std::uniform_real_distribution<float>(a, b)(random);
}

// Looked up at each use, and may be null; the callers then leave the icons alone.
TrainPassengerCanvas* Canvas() {
    return Kel_SceneManager::Instance().passengerCanvas.Get();
}

}  // namespace

// The list holds pointers into allMovementAreas, so it is valid only while that vector isn't
// resized. Both operations rebuild it first, because the open doors differ from station to
// station.
void TrainPassengerController::AllowedAreas() {
    allowedMovementAreas.clear();
    for (TrainMovementAreas& area : allMovementAreas)
        if (area.toUse) allowedMovementAreas.push_back(&area);
}

// Picks x and z at random within the rectangle but takes the height from the min corner alone.
// Both corners are dereferenced without a test here; CannotMove has to have passed first.
glm::vec3 TrainPassengerController::PlatformSpot(const TrainMovementAreas& area) {
    const glm::vec3 min = area.areaToSpawnInMin->position();
    const glm::vec3 max = area.areaToSpawnInMax->position();
    std::mt19937& random = world().Random();
    const float x = Between(min.x, max.x, random);
    const float z = Between(min.z, max.z, random);
    return {x, min.y, z};
}

// Needs a non-empty template list, since size() - 1 would wrap around at zero; CannotMove rules
// that out. Returns null when the picked template is empty or its copy has no walker, and such a
// copy is destroyed so that it doesn't stand about.
TrainPassengerAnimationController* TrainPassengerController::SpawnFigure(const glm::vec3& at) {
    std::uniform_int_distribution<std::size_t> pick(0, allPassengersToSpawn.size() - 1);
    const engine::Template* figureTemplate = allPassengersToSpawn[pick(world().Random())].Get();
    engine::GameObject* figure = figureTemplate ? world().Instantiate(*figureTemplate) : nullptr;
    auto* walker = figure ? figure->GetComponent<TrainPassengerAnimationController>() : nullptr;
    if (!walker) {
        engine::Log::Warning("TrainPassengerController on " + GetName() +
                             ": a figure template without a TrainPassengerAnimationController");
        if (figure) world().Destroy(figure);
        return nullptr;
    }
    // glm's quaternion constructor takes w first, so this is the identity: the figure starts
    // unrotated.
    figure->transform().SetPositionAndRotation(at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    spawnedPassengers.emplace_back(walker);
    return walker;
}

// Only logs and answers; on true the caller must invoke its own completion callback. needsInside
// is set for alighting, where figures start from the rectangle inside the wagon.
bool TrainPassengerController::CannotMove(const char* operation, int amount, bool needsInside) {
    const char* reason = nullptr;
    if (allowedMovementAreas.empty())
        reason = "no door area is open";
    else if (allPassengersToSpawn.empty())
        reason = "it has no figure templates";
    else if (needsInside && (!inTrainMin || !inTrainMax))
        reason = "it has no inTrainMin and inTrainMax";
    // One incomplete area is enough to refuse the operation, because any open area may be picked.
    // An earlier reason is kept, not overwritten.
    for (const TrainMovementAreas* area : allowedMovementAreas)
        if (!reason && (!area->areaToSpawnInMin || !area->areaToSpawnInMax ||
                        area->movementDirections.empty() || !area->movementDirections.front()))
            reason = "an open door area has no platform corners or door point";
    // With an amount of zero no figure would ever finish a walk, so the operation has to end here
    // instead of waiting for one.
    if (!reason && amount > 0) return false;
    engine::Log::Warning("TrainPassengerController on " + GetName() + ": " +
                         (reason ? reason : "no figures asked for") + "; " + operation + " of " +
                         std::to_string(amount) + " ends at once");
    return true;
}

void TrainPassengerController::PlayDoors(const char* clip) {
    if (engine::Animation* anim = trainAnim.Get()) anim->Play(clip);
}

void TrainPassengerController::CloseTrainDoors() {
    PlayDoors(kCloseDoorsClip);
}

void TrainPassengerController::PassengersEntering(int Amount) {
    AllowedAreas();
    // The counters are set before any figure is spawned, because a failed spawn already counts
    // inside the loop below.
    countOfPassengersToEnter = Amount;
    passengerCountEntered = 0;
    entryRoutesDone_ = 0;
    if (CannotMove("boarding", Amount, false)) {
        // The callback runs even though nobody walks; a station waiting for it would otherwise
        // never hand the train back.
        OnCompleteEntry.Invoke();
        return;
    }
    PlayDoors(kOpenDoorsClip);
    // The listeners keep this handle and test it when they run, as the wagon may be gone by the
    // time a figure arrives.
    engine::Ptr<TrainPassengerController> me = this;
    std::mt19937& random = world().Random();
    for (int i = 0; i < Amount; ++i) {
        std::uniform_int_distribution<std::size_t> pickArea(0, allowedMovementAreas.size() - 1);
        const TrainMovementAreas& area = *allowedMovementAreas[pickArea(random)];
        TrainPassengerAnimationController* figure = SpawnFigure(PlatformSpot(area));
        if (!figure) {
            // Counts as walked in, so that the station still ends.
            EnteredDoor();
            EntryRouteDone();
            continue;
        }
        // The figure gets its own copy of the route. Its first point is the door, which is what
        // makes onEnterDoor fire there.
        figure->moveTowards = area.movementDirections;
        figure->onEnterDoor.AddListener([me] {
            if (TrainPassengerController* wagon = me.Get()) wagon->EnteredDoor();
        });
        figure->onCompleteMovement.AddListener([me] {
            if (TrainPassengerController* wagon = me.Get()) wagon->EntryRouteDone();
        });
    }
}

// Runs as a figure passes the door, not when its walk ends, so seat and icon light up while it may
// still be walking inside.
void TrainPassengerController::EnteredDoor() {
    ++passengerCountEntered;
    if (SeatedPeopleController* seats = seatedPeopleController.Get()) seats->ShowOneMore();
    if (TrainPassengerCanvas* icons = Canvas()) icons->ShowOneMore();
    // For 3 passengers the third one through the door starts the delay, whichever figure it is.
    if (passengerCountEntered == countOfPassengersToEnter)
        Invoke("CloseTrainDoors", kDoorCloseDelay);
}

void TrainPassengerController::EntryRouteDone() {
    // The boarding is over when its last figure has sat down, whichever order they finish in.
    if (++entryRoutesDone_ != countOfPassengersToEnter) return;
    engine::Log::Info(GetName() + ": " + std::to_string(countOfPassengersToEnter) +
                      " passengers boarded");
    OnCompleteEntry.Invoke();
}

// Two counts run in opposite directions: for 4 passengers passengerCountExited falls from 4 to 0
// at the door, while exitRoutesDone_ climbs from 0 to 4 on the platform.
void TrainPassengerController::PassengersExiting(int Amount) {
    AllowedAreas();
    passengerCountExited = Amount;
    countOfPassengersToExit = Amount;
    exitRoutesDone_ = 0;
    if (CannotMove("alighting", Amount, true)) {
        OnCompleteExit.Invoke();
        return;
    }
    engine::Ptr<TrainPassengerController> me = this;
    std::mt19937& random = world().Random();
    const glm::vec3 min = inTrainMin->position();
    const glm::vec3 max = inTrainMax->position();
    for (int i = 0; i < Amount; ++i) {
        const float x = Between(min.x, max.x, random);
        const float z = Between(min.z, max.z, random);
        const glm::vec3 start{x, min.y, z};
        // Starting with the first open area means nearest is never null, even if no distance beats
        // kFarAway. With door points 7 and 2 units from the start, best goes to 7, then 2, and the
        // second area wins.
        TrainMovementAreas* nearest = allowedMovementAreas.front();
        float best = kFarAway;
        for (TrainMovementAreas* area : allowedMovementAreas) {
            const float d = glm::distance(area->movementDirections.front()->position(), start);
            if (d < best) {
                best = d;
                nearest = area;
            }
        }
        TrainPassengerAnimationController* figure = SpawnFigure(start);
        if (!figure) {
            ExitedDoor();
            ExitRouteDone();
            continue;
        }
        // A route is made of transforms, so the random platform spot needs an object of its own.
        // Each figure has one, and its completion listener destroys it.
        engine::GameObject& spot = world().CreateObject("PassengerPlatformSpot");
        spot.transform().SetPosition(PlatformSpot(*nearest));
        figure->moveTowards = {nearest->movementDirections.front(), &spot.transform()};
        engine::Ptr<engine::GameObject> marker = &spot;
        figure->onEnterDoor.AddListener([me] {
            if (TrainPassengerController* wagon = me.Get()) wagon->ExitedDoor();
        });
        figure->onCompleteMovement.AddListener([me, marker] {
            // Uses the marker's own world, so the cleanup works even when the wagon no longer
            // exists.
            if (engine::GameObject* m = marker.Get()) m->world().Destroy(m);
            if (TrainPassengerController* wagon = me.Get()) wagon->ExitRouteDone();
        });
    }
    PlayDoors(kOpenDoorsClip);
}

void TrainPassengerController::ExitedDoor() {
    if (SeatedPeopleController* seats = seatedPeopleController.Get()) seats->HideOneMore();
    if (TrainPassengerCanvas* icons = Canvas()) icons->HideOneMore();
    // Counts down and compares with zero, so the closing is scheduled by the last figure out.
    if (--passengerCountExited == 0) Invoke("CloseTrainDoors", kDoorCloseDelay);
}

// Separate from ExitedDoor because figures finish in any order and each still has to walk from the
// door to its spot.
void TrainPassengerController::ExitRouteDone() {
    // The alighting is over when its last figure stands on the platform.
    if (++exitRoutesDone_ != countOfPassengersToExit) return;
    engine::Log::Info(GetName() + ": " + std::to_string(countOfPassengersToExit) +
                      " passengers alighted");
    OnCompleteExit.Invoke();
}

}  // namespace trackside
