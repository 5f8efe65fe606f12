/*
 * Walks one figure along its route and removes it at the end. Start picks the clothing and begins
 * the walk; from there each leg is a tween whose completion calls AnimationCompleted, which starts
 * the next leg until the route runs out. The counter holds how many route points have been reached
 * and so is also the index of the next one. Reaching the first point raises the door event, and
 * reaching the last raises the completion event before the figure is destroyed.
 */
#include "game/passengers/TrainPassengerAnimationController.h"

#include <algorithm>
#include <cstddef>
#include <glm/geometric.hpp>
#include <random>

#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/graphics/MeshRenderer.h"
#include "tween/WorldTweens.h"

namespace trackside {

TRACKSIDE_TYPE(TrainPassengerAnimationController, engine::Behaviour) {
    t.Field("moveTowards", &TrainPassengerAnimationController::moveTowards)
        .Doc("the route, set when the figure is created; element 0 is the wagon's door");
    t.Field("movementSpeed", &TrainPassengerAnimationController::movementSpeed)
        .Doc("walking speed, m/s (doubled for runners)")
        .Range(0.01, 100);
    t.Field("theAnim", &TrainPassengerAnimationController::theAnim)
        .Doc("plays the clips \"walk\" and \"run\"");
    t.Field("meshRenderer", &TrainPassengerAnimationController::meshRenderer)
        .Doc("the figure's clothing, given one of randomMats");
    t.Field("randomMats", &TrainPassengerAnimationController::randomMats)
        .Doc("clothing materials, one picked per figure");
    t.Field("onCompleteMovement", &TrainPassengerAnimationController::onCompleteMovement)
        .Doc("run when the last route point is reached");
    t.Field("onEnterDoor", &TrainPassengerAnimationController::onEnterDoor)
        .Doc("run when the first route point (the door) is reached");
    t.Method("StartMovementTowards", &TrainPassengerAnimationController::StartMovementTowards);
    t.Method("AnimationCompleted", &TrainPassengerAnimationController::AnimationCompleted);
}

namespace {
// Figures run this often in ten, at twice the speed.
constexpr int kWalkersInTen = 8;
// Clips start this far in at most, so that a crowd does not move in step (seconds).
constexpr float kLatestClipStart = 5.0f;
}  // namespace

void TrainPassengerAnimationController::Start() {
    engine::MeshRenderer* body = meshRenderer.Get();
    if (body && !randomMats.empty()) {
        std::uniform_int_distribution<std::size_t> pick(0, randomMats.size() - 1);
        body->material = randomMats[pick(world().Random())];
    }
    StartMovementTowards();
}

void TrainPassengerAnimationController::StartMovementTowards() {
    std::mt19937& random = world().Random();
    // Draws 0 to 9; 8 and 9 run, so two figures in ten do on average.
    running_ = std::uniform_int_distribution<int>(0, 9)(random) >= kWalkersInTen;
    // Changes the field itself, so the doubled speed holds for every leg that WalkTo times.
    if (running_) movementSpeed *= 2.0f;
    const float clipStart = std::uniform_real_distribution<float>(0.0f, kLatestClipStart)(random);
    if (engine::Animation* anim = theAnim.Get())
        anim->Play(running_ ? kRunClip : kWalkClip, clipStart);
    counter = 0;
    // With no route neither event is run and the figure is not destroyed.
    if (moveTowards.empty()) {
        engine::Log::Warning("TrainPassengerAnimationController on " + GetName() +
                             " has no route; it stands still");
        return;
    }
    // An empty first entry counts as reached at once, so the door event still comes.
    if (const engine::Transform* first = moveTowards.front().Get())
        WalkTo(*first);
    else
        AnimationCompleted();
}

void TrainPassengerAnimationController::WalkTo(const engine::Transform& point) {
    engine::Transform& self = transform();
    const glm::vec3 target = point.position();
    const glm::vec3 from = self.position();
    // Figures stay upright: they face the point across the ground.
    const glm::vec3 level{target.x, from.y, target.z};
    if (glm::length(level - from) > 1e-4f) self.LookAt(level);
    // Time follows from distance, which keeps the pace equal on long and short legs: 6 m at 1.5
    // m/s takes 4 s, and 2 s for a runner. The lower bound prevents a division by zero.
    const float duration = glm::length(target - from) / std::max(movementSpeed, 0.01f);
    // The callback holds a handle and checks it, since the figure may be gone by the time the
    // tween ends.
    engine::Ptr<TrainPassengerAnimationController> me = this;
    tween::MoveTo(self, target, duration).SetEase(tween::Ease::Linear).OnComplete([me] {
        if (TrainPassengerAnimationController* figure = me.Get()) figure->AnimationCompleted();
    });
}

void TrainPassengerAnimationController::AnimationCompleted() {
    // A local copy is needed because the nested call below raises counter again. On a three-point
    // route with an empty second entry, the outer call keeps 1 and still runs the door event,
    // while the nested one gets 2 and walks to the third point.
    const int reached = ++counter;
    if (reached < static_cast<int>(moveTowards.size())) {
        if (const engine::Transform* next = moveTowards[static_cast<std::size_t>(reached)].Get())
            WalkTo(*next);
        else
            AnimationCompleted();
    } else {
        onCompleteMovement.Invoke();
        // On a one-point route onEnterDoor is still invoked after this, so the figure must remain
        // valid until the call returns.
        world().Destroy(&gameObject());
    }
    // After the walk on has begun, as the figure's contract says: a one-point route tells its
    // end before its door.
    if (reached == 1) onEnterDoor.Invoke();
}

}  // namespace trackside
