/*
 * Turns three on-screen sticks into the motions of a mobile crane and passes driving back and
 * forth with its outriggers. StartOperations stores the crane reference that the getters,
 * FixedUpdate and the reset read, and HasParts guards the code that dereferences its parts.
 * FixedUpdate reads the sticks in the physics step and leaves telescoping to Telescope and the
 * feet to MoveFeet, which switches the car's canControl. CompleteTask starts resetCraneLoop, a
 * coroutine that brings the boom home over later frames while the base class finishes the job.
 */
#include "game/construction/MobileCraneController.h"

#include <algorithm>

#include "engine/Audio.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "game/construction/MobileCraneRef.h"
#include "game/construction/MobileInputController.h"
#include "game/construction/RopeControllerSimple.h"
#include "vehicle/CarController.h"

namespace trackside {

TRACKSIDE_TYPE(MobileCraneController, DrivingMachineController) {
    using M = MobileCraneController;
    t.Field("mobileCrane", &M::mobileCrane).Doc("the crane model operated").Required();
    t.Field("leftJoystick", &M::leftJoystick)
        .Doc("left stick: horizontal slews the body, vertical luffs the boom")
        .Required();
    t.Field("rightJoystick", &M::rightJoystick)
        .Doc("right stick: horizontal telescopes the boom, vertical winds the rope")
        .Required();
    t.Field("verticalFeetJoystick", &M::verticalFeetJoystick)
        .Doc("feet stick: vertical raises and lowers the outriggers")
        .Required();
    t.Field("onFeetUp", &M::onFeetUp)
        .Doc("run when raised feet (local y above 0.4 m) give driving back");
    t.Field("onFeetDown", &M::onFeetDown)
        .Doc("run when lowered feet (local y below 0.17 m) take driving away");
    t.Method("StartOperations", &M::StartOperations);
    t.Method("resetCrane", &M::resetCrane);
}

namespace {
// Feet above this give driving back, below the other take it away; between, nothing changes.
constexpr float kFeetUpForDriving = 0.4f;
// Both heights must lie inside the feet's own range, 0.08 to 0.5 by default, or the feet stop
// before they reach one and driving does not switch.
constexpr float kFeetDownForWork = 0.17f;
// Rope change per second at full stick (stick up shortens the rope and lifts the hook).
constexpr float kHoistSpeed = -2.0f;

// A stick at rest pulls the sections in by nothing, so it leaves them untouched.
void Extend(engine::Transform& section, float step, float forward, float backward) {
    glm::vec3 p = section.localPosition();
    // The limit is tested before the step, so a section can end up to one step past it: at 11.50
    // with a limit of 11.53, a step of 0.04 gives 11.54 and further steps outward are ignored.
    if (step > 0.0f ? p.x < forward : p.x > backward) {
        p.x += step;
        section.SetLocalPosition(p);
    }
}
}  // namespace

// Once this returns true, callers dereference the crane's parts and the sticks without further
// tests. The sticks count too, so a missing one prevents the reset as well as the operation.
bool MobileCraneController::HasParts() {
    const MobileCraneRef* crane = mobileCrane.Get();
    if (crane && crane->IsComplete() && leftJoystick && rightJoystick && verticalFeetJoystick)
        return true;
    SayMissing(
        "the mobile crane needs its MobileCraneRef with car, rope and every part, and its "
        "three joysticks");
    return false;
}

LineRendererArrow* MobileCraneController::GuideLine() const {
    const MobileCraneRef* crane = mobileCrane.Get();
    return crane ? crane->rendererArrow.Get() : nullptr;
}

// Can be null even when HasParts succeeds, because IsComplete does not test hookPickup.
HookPickup* MobileCraneController::ToolSocket() const {
    const MobileCraneRef* crane = mobileCrane.Get();
    return crane ? crane->hookPickup.Get() : nullptr;
}

vehicle::CarController* MobileCraneController::Car() const {
    const MobileCraneRef* crane = mobileCrane.Get();
    return crane ? crane->carController.Get() : nullptr;
}

engine::Transform* MobileCraneController::Tool() const {
    const MobileCraneRef* crane = mobileCrane.Get();
    return crane ? crane->hook.Get() : nullptr;
}

void MobileCraneController::StartOperations(MobileCraneRef* craneRef) {
    // Stored before Inititate, which runs the onStartOperation listeners, because the getters find
    // their parts through mobileCrane.
    mobileCrane = craneRef;
    Inititate();
}

void MobileCraneController::CompleteTask() {
    SetDriving(false);
    StopDrawingLine();
    // The boom is still travelling when the base class invokes onCompleteOperation, so listeners
    // there cannot count on it being at rest.
    resetCrane();
    Quil_Controller::CompleteTask();
}

void MobileCraneController::resetCrane() {
    if (!HasParts()) return;
    StartCoroutine(resetCraneLoop());
}

void MobileCraneController::FixedUpdate() {
    if (!isInitiated || !HasParts()) return;
    MobileCraneRef& crane = *mobileCrane;
    const float dt = world().time().fixedDeltaTime;

    // Slewing has no limit. At 20 degrees/s, half stick and a step of 0.02 s the body turns 0.2
    // degrees.
    crane.body->Rotate({0.0f, crane.bodyTorqueValue * dt * leftJoystick->Horizontal, 0.0f});

    const float luff =
        MoveWithinLimit(crane.arm1->localEulerAngles().z, crane.arm1DownLimit, crane.arm1UpLimit,
                        crane.arm1TorqueValue, leftJoystick->Vertical, dt);
    if (luff != 0.0f) crane.arm1->Rotate({0.0f, 0.0f, luff});

    // No dt is passed: the step is a distance per physics step, so another physics rate changes
    // the telescoping speed.
    if (rightJoystick->Horizontal != 0.0f) Telescope(rightJoystick->Horizontal);

    // The stick hoists without the winch's bounds, but a rope is never shorter than nothing.
    if (rightJoystick->Vertical != 0.0f) {
        RopeControllerSimple& rope = *crane.coilScript;
        // Full stick up with dt 0.02 changes the length by 0.02 * -2 * 1 = -0.04; a rope of 0.03
        // would become -0.01 and is held at 0.
        rope.ropeLength =
            std::max(0.0f, rope.ropeLength + dt * kHoistSpeed * rightJoystick->Vertical);
        rope.UpdateSpring();
    }

    if (verticalFeetJoystick->Vertical != 0.0f) MoveFeet(verticalFeetJoystick->Vertical, dt);
}

void MobileCraneController::Telescope(float h) {
    MobileCraneRef& crane = *mobileCrane;
    const float step = crane.arm4AddForceValue * h;
    // The three sections share one step but stop at their own limits, so they move together until
    // the one with the least travel left drops out.
    Extend(*crane.arm2, step, crane.arm2ForwardLimit, crane.arm2BackwardLimit);
    Extend(*crane.arm3, step, crane.arm3ForwardLimit, crane.arm3BackwardLimit);
    Extend(*crane.arm4, step, crane.arm4ForwardLimit, crane.arm4BackwardLimit);
}

void MobileCraneController::MoveFeet(float v, float dt) {
    MobileCraneRef& crane = *mobileCrane;
    for (engine::Transform* foot : {crane.feet1.Get(), crane.feet2.Get()}) {
        const float lift = MoveWithinLimit(foot->localPosition().y, crane.feetDownLimit,
                                           crane.feetUpLimit, crane.feetAddForceValue, v, dt);
        // The lift follows the foot's own y axis, turned into the parent's space by its local
        // rotation, while the limits read the parent-space y. A tilted foot therefore gains less
        // height than the lift.
        if (lift != 0.0f)
            foot->SetLocalPosition(foot->localPosition() +
                                   foot->localRotation() * glm::vec3(0.0f, lift, 0.0f));
    }
    if (engine::AudioSource* sound = crane.feetLiftSound.Get(); sound && !sound->isPlaying())
        sound->Play();
    vehicle::CarController& car = *crane.carController;
    // The first foot alone decides driving. Testing canControl as well makes each callback run
    // once per change, not on each step beyond the threshold, and the flag is set first so that
    // listeners see the new state.
    const float feet = crane.feet1->localPosition().y;
    if (feet > kFeetUpForDriving && !car.canControl) {
        car.canControl = true;
        onFeetUp.Invoke();
    } else if (feet < kFeetDownForWork && car.canControl) {
        car.canControl = false;
        onFeetDown.Invoke();
    }
}

// The boom comes down to its rest angle and every section in to its rest extension; the body,
// the feet and the rope stay. Ends one frame after all four are home.
engine::Routine MobileCraneController::resetCraneLoop() {
    // A flag stays set once its part has been seen at rest, but the parts are still checked on
    // each pass until all four are set.
    bool home[4] = {false, false, false, false};
    while (true) {
        // Fetched again on each pass, since the crane may disappear between frames; the reset then
        // just ends.
        MobileCraneRef* crane = mobileCrane.Get();
        if (!crane || !crane->IsComplete()) co_return;
        if (crane->arm1->localEulerAngles().z > crane->arm1DownLimit)
            crane->arm1->Rotate({0.0f, 0.0f, -(crane->arm1TorqueValue * world().time().deltaTime)});
        else
            home[0] = true;
        const float backward[3] = {crane->arm2BackwardLimit, crane->arm3BackwardLimit,
                                   crane->arm4BackwardLimit};
        engine::Transform* sections[3] = {crane->arm2.Get(), crane->arm3.Get(), crane->arm4.Get()};
        for (int i = 0; i < 3; ++i) {
            glm::vec3 p = sections[i]->localPosition();
            if (p.x > backward[i]) {
                // Not scaled by time, so the duration depends on the frame rate: 7.00 m of section
                // 3 at 0.04 m takes about 175 frames.
                p.x -= crane->arm4AddForceValue;
                sections[i]->SetLocalPosition(p);
            } else {
                home[i + 1] = true;
            }
        }
        co_await engine::NextFrame{};
        if (home[0] && home[1] && home[2] && home[3]) {
            co_await engine::NextFrame{};
            co_return;
        }
    }
}

}  // namespace trackside
