/*
 * Runs the excavator lesson as a state machine. ChangeState does the work of entering a step, such
 * as the message, the hint hand and the heap's tween. Once the lesson is under way, the drive
 * point's trigger ends the first step, and Update ends the later ones by comparing the digger's
 * pose with a limit. currentState ties the two together, since Update tests just the condition of
 * the step it names. OpenTut starts the chain by a delayed call to BeginTutorial, and the last
 * step schedules EndTut.
 */
#include "game/tutorial/ExcavatorTutorial.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/ui/Canvas.h"
#include "game/construction/ExcavatorController.h"
#include "game/construction/ExcavatorRef.h"
#include "game/core/OnPlayerTriggerEvent.h"
#include "game/road/ShiftToCar.h"
#include "game/train/TrainCameraSystem.h"
#include "game/tutorial/JoystickTut.h"
#include "game/tutorial/MachineTutorialSteps.h"
#include "game/tutorial/TutorialMaker.h"
#include "tween/WorldTweens.h"

namespace trackside {

using E = ExcavatorTutorial;
TRACKSIDE_TYPE(ExcavatorTutorial, TutorialElement) {
    t.Field("currentState", &E::currentState).Doc("the current step");
    t.Field("carHudCanvas", &E::carHudCanvas)
        .Doc("the driving dashboard, on when the lesson opens");
    t.Field("trainCamera", &E::trainCamera).Doc("switched to the car camera when the lesson opens");
    t.Field("shiftTo", &E::shiftTo).Doc("hands driving to the excavator when the lesson opens");
    t.Field("controller", &E::controller).Doc("the excavator worked in the lesson").Required();
    t.Field("tutorialMaker", &E::tutorialMaker).Doc("the hint hand and message box").Required();
    t.Field("drivePointA", &E::drivePointA).Doc("the point to drive to first");
    t.Field("toPickup", &E::toPickup).Doc("the heap the scoop comes from; it shrinks away");
    t.Field("toDrop", &E::toDrop).Doc("the dump the scoop goes to; it grows");
    t.Field("acceleratorPoint", &E::acceleratorPoint).Doc("the accelerator button on screen");
    t.Field("leftJoy", &E::leftJoy).Doc("the left stick's ends: body and arm");
    t.Field("rightJoy", &E::rightJoy).Doc("the right stick's ends: forearm and bucket");
    // OpenTut hands this same string to Invoke, so the registered name and the string there must
    // stay alike.
    t.Method("BeginTutorial", &E::BeginTutorial);
}

void ExcavatorTutorial::OpenTut(TutorialController* tutCon) {
    machine_tutorial::OpenDriving(carHudCanvas.Get(), trainCamera.Get(), shiftTo.Get());
    // The first step waits 0.5 s, so its Inititate and objective calls come after the hand-over to
    // the excavator and after the base class's OpenTut.
    Invoke("BeginTutorial", machine_tutorial::kFirstStepDelay);
    TutorialElement::OpenTut(tutCon);
}

void ExcavatorTutorial::BeginTutorial() {
    ChangeState(TutorialState::DriveToPoint);
}

// Nothing here checks that newState follows the current step. The order of the lesson rests on the
// callers: BeginTutorial, the trigger's reaction and Update.
void ExcavatorTutorial::ChangeState(TutorialState newState) {
    namespace mt = machine_tutorial;
    currentState = newState;
    mt::LogStep(*this, newState);
    ExcavatorController* digger = controller.Get();
    TutorialMaker* maker = tutorialMaker.Get();
    switch (newState) {
        case TutorialState::DriveToPoint:
            mt::Message(maker, "First Drive to this Point");
            mt::PointAt(maker, acceleratorPoint.Get());
            if (digger) digger->Inititate();
            mt::Objective(digger, drivePointA.Get());
            // Update has no case for this step, so the trigger is what leads on. The reaction runs
            // once, so crossing the point again later does not throw the lesson back to
            // RotateBody.
            if (OnPlayerTriggerEvent* point = drivePointA.Get())
                mt::OnceThen(point->onEnterTrigger, *this, TutorialState::RotateBody);
            break;
        case TutorialState::RotateBody:
            if (digger) digger->ChangeObjective(toPickup.Get());
            // The heading limits tested in Update are relative to the body's parent, so they match
            // the heap and the dump just while the machine stands where the lesson expects it.
            // Freezing it here keeps that true.
            mt::FreezeAt(drivePointA.Get());
            mt::Message(maker, "Now Rotate The Excavator Body");
            mt::Sweep(maker, leftJoy.Get(), mt::StickEnd(leftJoy, &JoystickTut::hMin));
            break;
        case TutorialState::ArmDown:
            mt::Message(maker, "Now Move Arm Down");
            mt::Sweep(maker, leftJoy.Get(), mt::StickEnd(leftJoy, &JoystickTut::vMin));
            break;
        case TutorialState::BucketDown:
            mt::Message(maker, "Now Move Bucket Down");
            mt::Sweep(maker, rightJoy.Get(), mt::StickEnd(rightJoy, &JoystickTut::vMin));
            break;
        case TutorialState::ArmUp:
            if (digger) digger->ChangeObjective(toDrop.Get());
            // The heap shrinks over 2 s while the player is already lifting; no step waits for the
            // tween.
            if (engine::Transform* heap = toPickup.Get())
                tween::ScaleTo(*heap, glm::vec3(0.0f), kScoopTime);
            if (digger) digger->PickedUpSegmented();
            mt::Message(maker, "Now Move Arm Up");
            mt::Sweep(maker, leftJoy.Get(), mt::StickEnd(leftJoy, &JoystickTut::vMax));
            break;
        case TutorialState::BodyRotate2:
            mt::Message(maker, "Now Rotate The Excavator Body");
            mt::Sweep(maker, leftJoy.Get(), mt::StickEnd(leftJoy, &JoystickTut::hMax));
            break;
        case TutorialState::BucketUp:
            mt::Message(maker, "Now Move Bucket Up");
            mt::Sweep(maker, rightJoy.Get(), mt::StickEnd(rightJoy, &JoystickTut::vMax));
            break;
        case TutorialState::Done:
            if (digger) digger->DroppedSegmented();
            if (engine::Transform* dump = toDrop.Get())
                tween::ScaleTo(*dump, glm::vec3(kDumpScale), kScoopTime);
            mt::Message(maker, "Well Done You are Now Ready");
            // This is the class's own kEndDelay of 4 s, not the shared one of 3 s. The dump takes
            // 2 s to grow, which leaves 2 s to see it at full size.
            Invoke("EndTut", kEndDelay);
            break;
    }
}

// A missing link between the controller and the body reads as 0 degrees. That lies outside the
// heap's window of 250 to 275, so RotateBody then waits.
float ExcavatorTutorial::BodyHeading() const {
    const ExcavatorController* digger = controller.Get();
    const ExcavatorRef* ref = digger ? digger->excavatorRef.Get() : nullptr;
    const engine::GameObject* body = ref ? ref->excavatorBody.Get() : nullptr;
    return body ? body->transform().localEulerAngles().y : 0.0f;
}

// Reads x of the local rotation, not of the Euler angles that BodyHeading uses, so the arm limits
// it is compared with must be in the same measure.
float ExcavatorTutorial::ArmX() const {
    const ExcavatorController* digger = controller.Get();
    const ExcavatorRef* ref = digger ? digger->excavatorRef.Get() : nullptr;
    const engine::GameObject* arm = ref ? ref->excavatorArm.Get() : nullptr;
    return arm ? arm->transform().localRotation().x : 0.0f;
}

float ExcavatorTutorial::BucketX() const {
    const ExcavatorController* digger = controller.Get();
    const ExcavatorRef* ref = digger ? digger->excavatorRef.Get() : nullptr;
    const engine::GameObject* bucket = ref ? ref->excavatorBucket.Get() : nullptr;
    return bucket ? bucket->transform().localRotation().x : 0.0f;
}

// Makes at most one step change a call, because the switch looks at currentState once. A pose that
// already meets the next step's limit is noticed on the next call.
void ExcavatorTutorial::Update() {
    const ExcavatorController* digger = controller.Get();
    const ExcavatorRef* ref = digger ? digger->excavatorRef.Get() : nullptr;
    if (!ref) return;
    switch (currentState) {
        case TutorialState::RotateBody: {
            const float heading = BodyHeading();
            if (heading < kHeapHeadingHigh && heading > kHeapHeadingLow)
                ChangeState(TutorialState::ArmDown);
            break;
        }
        case TutorialState::ArmDown:
            if (ArmX() > ref->armUpLimit) ChangeState(TutorialState::BucketDown);
            break;
        case TutorialState::BucketDown:
            if (BucketX() > kBucketDug) ChangeState(TutorialState::ArmUp);
            break;
        case TutorialState::ArmUp:
            if (ArmX() < ref->armDownLimit) ChangeState(TutorialState::BodyRotate2);
            break;
        case TutorialState::BodyRotate2:
            // The heading wraps at 360. Coming from about 260, the body passes once it has turned
            // on through 360 to, say, 10, while 350 is still too high.
            if (BodyHeading() < kDumpHeading) ChangeState(TutorialState::BucketUp);
            break;
        case TutorialState::BucketUp:
            if (BucketX() < ref->bucketDownLimit) ChangeState(TutorialState::Done);
            break;
        default:
            break;
    }
}

}  // namespace trackside
