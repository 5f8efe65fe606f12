/*
 * Runs one train from its release to the end of its spline and reports when it touches another.
 * SetupTrain links the vehicles and listens to the follower, while Start separately begins the
 * grace period; collisions count only once both are done. A trigger contact is traced from the
 * collider to its vehicle and then to the root of that vehicle's train, whose own controller must
 * also be ready before the event is raised. Reaching the end deactivates the train and runs the
 * callbacks.
 */
#include "game/stationmanager/StationManagerTrainController.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameEvent.h"
#include "game/train/Wagon.h"
#include "spline/SplineFollowerComponent.h"

namespace trackside {

TRACKSIDE_TYPE(StationManagerTrainController, engine::Behaviour) {
    using T = StationManagerTrainController;
    t.Field("onCollide", &T::onCollide).Doc("raised when this train touches another train");
    t.Field("allWagonsInSequence", &T::allWagonsInSequence)
        .Doc("the train's vehicles, engine first; at least two");
    t.Field("hasReachedEnd", &T::hasReachedEnd).Doc("the train has run off the end of its spline");
    t.Field("OnReachedEndPoint", &T::OnReachedEndPoint).Doc("run when the train reaches its end");
    t.Method("SetupTrain", &T::SetupTrain);
}

namespace {

// The vehicle a collider belongs to: on its own object or on the body that carries it.
Wagon* VehicleOf(const engine::Collider& collider) {
    // The collider's own object takes precedence; the rigidbody is consulted only when that object
    // carries no Wagon.
    if (Wagon* wagon = collider.gameObject().GetComponent<Wagon>()) return wagon;
    const engine::Rigidbody* body = collider.attachedRigidbody();
    return body ? body->gameObject().GetComponent<Wagon>() : nullptr;
}

}  // namespace

void StationManagerTrainController::Start() {
    // The grace runs from Start, not from SetupTrain, and CanCollide needs both flags, so either
    // may come first.
    StartCoroutine(AllowCollisionsLater());
}

engine::Routine StationManagerTrainController::AllowCollisionsLater() {
    co_await engine::WaitForSeconds{kCollisionGrace};
    canCollideNow = true;
}

void StationManagerTrainController::OnDestroy() {
    // The id stays -1 until SetupTrain has registered, in which case there is nothing to remove.
    if (spline::SplineFollowerComponent* follower = Follower(); follower && endListener_ >= 0)
        follower->endReached().RemoveListener(endListener_);
}

spline::SplineFollowerComponent* StationManagerTrainController::Follower() const {
    return gameObject().GetComponent<spline::SplineFollowerComponent>();
}

void StationManagerTrainController::SetupTrain() {
    spline::SplineFollowerComponent* follower = Follower();
    if (!follower) {
        engine::Log::Warning("StationManagerTrainController on " + GetName() +
                             " has no spline follower; the train never reaches its end");
    } else if (endListener_ < 0) {
        // The id guards against a second SetupTrain: registering twice would run EndReached, and
        // so the level's callbacks, twice for one arrival.
        endListener_ = follower->endReached().AddListener([this](double) { EndReached(); });
    }
    if (allWagonsInSequence.size() < 2)
        engine::Log::Warning("StationManagerTrainController on " + GetName() + " has " +
                             std::to_string(allWagonsInSequence.size()) +
                             " vehicles; a train needs its engine and at least one wagon");
    // Written as i + 1 < size because size() - 1 would wrap round on an empty list. With engine, A
    // and B, the engine's back becomes A and A's back becomes B; B's own back is not touched.
    for (size_t i = 0; i + 1 < allWagonsInSequence.size(); ++i)
        if (Wagon* vehicle = allWagonsInSequence[i].Get())
            vehicle->back = allWagonsInSequence[i + 1];
    // Comes after the linking, so the engine is set up with the whole chain already behind it.
    if (Wagon* engine = allWagonsInSequence.empty() ? nullptr : allWagonsInSequence[0].Get()) {
        engine->isAttached = true;
        engine->SetupNow();
        // In line behind the engine from the first physics step on, not where the template put
        // them.
        engine->UpdateOffset();
    }
    isInitiated = true;
}

bool StationManagerTrainController::IsOwnVehicle(const Wagon* wagon) const {
    return std::any_of(allWagonsInSequence.begin(), allWagonsInSequence.end(),
                       [wagon](const engine::Ptr<Wagon>& own) { return own.Get() == wagon; });
}

void StationManagerTrainController::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    Wagon* vehicle = VehicleOf(other);
    // The train's own vehicles can enter its trigger too, and must not count as a collision.
    if (!vehicle || IsOwnVehicle(vehicle) || !CanCollide()) return;
    // The later train's release counts too: a train just let into the yard gets its 2 seconds.
    Wagon* root = vehicle->GetRootWagon();
    // The controller sits on the engine, but the vehicle touched may be any wagon, hence the step
    // to the root. A train without a controller has no grace of its own and counts at once.
    auto* theirs = root->gameObject().GetComponent<StationManagerTrainController>();
    if (theirs && !theirs->CanCollide()) return;
    engine::Log::Info("LevelFailed");
    if (GameEvent* channel = onCollide.Get()) channel->Raise();
}

void StationManagerTrainController::EndReached() {
    // The flag is set and the whole hierarchy switched off before the callbacks run, so listeners
    // already find the train finished and out of the yard.
    hasReachedEnd = true;
    transform().root().gameObject().SetActive(false);
    engine::Log::Info("Train Reached End");
    OnReachedEndPoint.Invoke();
}

}  // namespace trackside
