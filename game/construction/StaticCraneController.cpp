/*
 * Moves a static crane from three sticks: each Update turns the jib, slides the trolley and scales
 * the rope. Inititate starts operation and raises the crane camera's priority; CompleteTask lowers
 * it and starts a coroutine that brings trolley and rope to rest. Code that moves the model first
 * passes through a completeness test, so a crane with a missing part stays still. isInitiated
 * decides whether the sticks act.
 */
#include "game/construction/StaticCraneController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "game/construction/HookPickup.h"
#include "game/construction/LineRendererArrow.h"
#include "game/construction/MobileInputController.h"
#include "game/construction/StaticCraneRef.h"
#include "vcam/VirtualCamera.h"

namespace trackside {

TRACKSIDE_TYPE(StaticCraneController, Quil_Controller) {
    using S = StaticCraneController;
    t.Field("craneRef", &S::craneRef).Doc("the crane model operated").Required();
    t.Field("rotateAxis", &S::rotateAxis).Doc("stick: horizontal slews the jib").Required();
    t.Field("ropeAxis", &S::ropeAxis).Doc("stick: vertical lowers and raises the hook").Required();
    t.Field("armAxis", &S::armAxis)
        .Doc("stick: vertical moves the trolley along the jib")
        .Required();
    t.Method("ResetCrane", &S::ResetCrane);
}

namespace {
constexpr int kOperatorPriority = 100;
constexpr int kIdlePriority = 0;
constexpr const char* kHookTag = "craneHook";

float Axis(const engine::Ptr<MobileInputController>& stick, bool vertical) {
    const MobileInputController* s = stick.Get();
    // A missing stick reads as centred. The moves are multiplied by this value, so its part simply
    // stays put.
    if (!s) return 0.0f;
    return vertical ? s->Vertical : s->Horizontal;
}
}  // namespace

// Gives the model only when all its required parts are there; callers take null as a reason to
// skip their work on it.
StaticCraneRef* StaticCraneController::Crane() {
    StaticCraneRef* crane = craneRef.Get();
    if (crane && crane->IsComplete()) return crane;
    missingParts_.Warning([this] {
        return GetName() + ": the static crane needs its StaticCraneRef with the rotation body, " +
               "trolley, rope, hook and camera; the crane stays still";
    });
    return nullptr;
}

LineRendererArrow* StaticCraneController::GuideLine() const {
    // Read without the completeness test, so the guide line can be stopped even when another part
    // of the crane is missing.
    const StaticCraneRef* crane = craneRef.Get();
    return crane ? crane->rendererArrow.Get() : nullptr;
}

HookPickup* StaticCraneController::ToolSocket() const {
    const StaticCraneRef* crane = craneRef.Get();
    return crane ? crane->hookPickup.Get() : nullptr;
}

void StaticCraneController::Start() {
    Quil_Controller::Start();
    if (!rotateAxis || !ropeAxis || !armAxis)
        engine::Log::Warning(GetName() +
                             ": a joystick of the static crane is missing; its part stays still");
}

void StaticCraneController::Inititate() {
    // The base goes first and does not depend on the model: with an incomplete crane the operation
    // still starts, but without guide line, socket reports or camera change.
    Quil_Controller::Inititate();
    StaticCraneRef* crane = Crane();
    if (!crane) return;
    StartMachine();
    crane->toUseCamera->SetPriority(kOperatorPriority);
}

void StaticCraneController::ChangeObjective(engine::Transform* nextPoint) {
    // The base must take the new objective first, since the guide line is then restarted towards
    // the current one.
    Quil_Controller::ChangeObjective(nextPoint);
    PointGuideLine();
}

void StaticCraneController::CompleteTask() {
    Quil_Controller::CompleteTask();
    // Cleared before ResetCrane, or Update would go on moving the same trolley and rope as the
    // coroutine.
    isInitiated = false;
    if (StaticCraneRef* crane = Crane()) crane->toUseCamera->SetPriority(kIdlePriority);
    StopDrawingLine();
    ResetCrane();
}

// The crane's load places itself; a drop gives the hook its tag back at once, so the next load
// can be taken without waiting.
void StaticCraneController::ObjectDropped(engine::GameObject* load) {
    Quil_Controller::ObjectDropped(load);
    if (StaticCraneRef* crane = Crane()) crane->hook->gameObject().SetTag(kHookTag);
}

void StaticCraneController::Update() {
    if (!isInitiated) return;
    StaticCraneRef* crane = Crane();
    if (!crane) return;
    const float dt = world().time().deltaTime;

    crane->rotationBody->Rotate({0.0f, 0.0f, crane->rotationSpeed * Axis(rotateAxis, false) * dt});

    engine::Transform& trolley = *crane->slidingBody;
    // The limits are tested on local z, but the step below runs along the trolley's own y axis,
    // turned by its local rotation. A quarter turn about x, for example, maps (0, run, 0) to (0,
    // 0, run), so the tested coordinate is the one that changes.
    const float run =
        MoveWithinLimit(trolley.localPosition().z, crane->slidingBodyNearLimit,
                        crane->slidingBodyFarLimit, crane->slidingSpeed, Axis(armAxis, true), dt);
    if (run != 0.0f)
        trolley.SetLocalPosition(trolley.localPosition() +
                                 trolley.localRotation() * glm::vec3(0.0f, run, 0.0f));

    engine::Transform& rope = *crane->rope;
    // The stick is negated because a larger scale means a longer rope: pulled fully down (-1) at
    // speed 0.5 for 0.02 s, it adds 0.01 to the y scale.
    const float pay = MoveWithinLimit(rope.localScale().y, crane->ropeUpLimit, crane->ropeDownLimit,
                                      crane->ropeMovementSpeed, -Axis(ropeAxis, true), dt);
    if (pay != 0.0f) rope.SetLocalScale(rope.localScale() + glm::vec3(0.0f, pay, 0.0f));
}

void StaticCraneController::ResetCrane() {
    if (!Crane()) return;
    StartCoroutine(resetCraneLoop());
}

// The trolley comes in and the hook goes up, each until it is at its rest limit; the jib keeps
// its heading. Ends one frame after both are there.
engine::Routine StaticCraneController::resetCraneLoop() {
    bool trolleyHome = false;
    bool ropeHome = false;
    while (true) {
        // Fetched and tested again on every pass, because the model may go away between frames.
        StaticCraneRef* crane = craneRef.Get();
        if (!crane || !crane->IsComplete()) co_return;
        const float dt = world().time().deltaTime;
        engine::Transform& trolley = *crane->slidingBody;
        glm::vec3 p = trolley.localPosition();
        // The last step may overshoot. With a limit of 2, a speed of 5 and 0.02 s frames, 2.05
        // goes to 1.95, and the next pass marks the trolley home. One that starts at or below the
        // limit is not moved.
        if (p.z > crane->slidingBodyNearLimit) {
            p.z -= crane->slidingSpeed * dt;
            trolley.SetLocalPosition(p);
        } else {
            trolleyHome = true;
        }
        engine::Transform& rope = *crane->rope;
        glm::vec3 s = rope.localScale();
        // Same rule for the rope, on its y scale; whichever part arrives first waits for the
        // other.
        if (s.y > crane->ropeUpLimit) {
            s.y -= crane->ropeMovementSpeed * dt;
            rope.SetLocalScale(s);
        } else {
            ropeHome = true;
        }
        co_await engine::NextFrame{};
        if (trolleyHome && ropeHome) {
            co_await engine::NextFrame{};
            co_return;
        }
    }
}

}  // namespace trackside
