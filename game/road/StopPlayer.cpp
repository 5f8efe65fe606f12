/*
 * Stops, freezes and releases whichever car PlayerVehicle reports as active at each call. Every
 * operation first goes through PlayerCar, directly or by way of PlayerBody, and ends without
 * effect when there is no car. Two stops act on velocity alone; the others make the body
 * kinematic, and both transform forms share MoveOnto. The timed freezes schedule NonKinematic by
 * name, while StopPlayerStayKinematic leaves the release to a later call. Since the car is looked
 * up afresh, a delayed release acts on the car active at that moment.
 */
#include "game/road/StopPlayer.h"

#include <glm/vec3.hpp>
#include <string>

#include "engine/GameObject.h"
#include "engine/Instances.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Rigidbody.h"
#include "tween/WorldTweens.h"
#include "vehicle/CarController.h"
#include "vehicle/PlayerVehicle.h"

namespace trackside {

TRACKSIDE_TYPE(StopPlayer, engine::Behaviour) {
    t.Method("StopPlayerVelocity", &StopPlayer::StopPlayerVelocity);
    t.Method("StopPlayerVelocityInTime", &StopPlayer::StopPlayerVelocityInTime);
    // The cast picks the float overload; the bare address of an overloaded method would be
    // ambiguous.
    t.Method("StopPlayerKinematic",
             static_cast<void (StopPlayer::*)(float)>(&StopPlayer::StopPlayerKinematic));
    // Scene lists name the transform form apart: one method name holds one argument kind.
    t.Method("StopPlayerKinematicAt", static_cast<void (StopPlayer::*)(engine::Transform*)>(
                                          &StopPlayer::StopPlayerKinematic));
    t.Method("StopPlayerStayKinematic", &StopPlayer::StopPlayerStayKinematic);
    t.Method("NonKinematic", &StopPlayer::NonKinematic);
}

namespace {
constexpr float kMoveTime = 1.0f;
// Counted from the same call as the move, so the car is held for about 2 - 1 = 1 second after
// arriving.
constexpr float kReleaseAfterMove = 2.0f;
}  // namespace

StopPlayer& StopPlayer::Instance() {
    return engine::FindOrCreate<StopPlayer>("_StopPlayer");
}

vehicle::CarController* StopPlayer::PlayerCar(const char* operation) {
    if (vehicle::CarController* car = world().Service<vehicle::PlayerVehicle>().Active())
        return car;
    // One log line serves every stop, so it names only the operation that first found no car.
    noCar_.Info([operation] {
        return std::string("StopPlayer: no player vehicle; ") + operation +
               " and the other stops do nothing";
    });
    return nullptr;
}

engine::Rigidbody* StopPlayer::PlayerBody(const char* operation) {
    vehicle::CarController* car = PlayerCar(operation);
    return car ? car->body() : nullptr;
}

void StopPlayer::StopPlayerVelocity() {
    if (engine::Rigidbody* body = PlayerBody("StopPlayerVelocity"))
        body->SetVelocity(glm::vec3(0.0f));
}

void StopPlayer::StopPlayerVelocityInTime(float timeToStop) {
    if (engine::Rigidbody* body = PlayerBody("StopPlayerVelocityInTime"))
        tween::VelocityTo(*body, glm::vec3(0.0f), timeToStop);
}

void StopPlayer::StopPlayerKinematic(float delay) {
    engine::Rigidbody* body = PlayerBody("StopPlayerKinematic");
    if (!body) return;
    body->SetKinematic(true);
    // The string must match the registered method name, so a rename has to reach here too.
    Invoke("NonKinematic", delay);
}

// Dereferences the body unchecked, so callers must test it first. Going kinematic before the
// tweens start keeps forces and collisions from pushing the car off its path.
void StopPlayer::MoveOnto(vehicle::CarController& car, engine::Transform& target) {
    car.body()->SetKinematic(true);
    tween::MoveTo(car.transform(), target.position(), kMoveTime);
    tween::RotateTo(car.transform(), target.rotation(), kMoveTime);
}

void StopPlayer::StopPlayerKinematic(engine::Transform* positionToSet) {
    vehicle::CarController* car = PlayerCar("StopPlayerKinematic");
    if (!car || !car->body()) return;
    if (!positionToSet) {
        engine::Log::Warning(
            "StopPlayer: StopPlayerKinematic was given no transform to move the car onto");
        return;
    }
    MoveOnto(*car, *positionToSet);
    Invoke("NonKinematic", kReleaseAfterMove);
}

void StopPlayer::StopPlayerStayKinematic(engine::Transform* positionToSet) {
    vehicle::CarController* car = PlayerCar("StopPlayerStayKinematic");
    if (!car || !car->body()) return;
    if (!positionToSet) {
        engine::Log::Warning(
            "StopPlayer: StopPlayerStayKinematic was given no transform to move the car onto");
        return;
    }
    car->canControl = false;
    MoveOnto(*car, *positionToSet);
}

void StopPlayer::NonKinematic() {
    vehicle::CarController* car = PlayerCar("NonKinematic");
    if (!car) return;
    if (engine::Rigidbody* body = car->body()) body->SetKinematic(false);
    // Input returns even when the body is missing or the preceding stop never took it away.
    car->canControl = true;
}

}  // namespace trackside
