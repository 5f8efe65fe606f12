/*
 * Leads the player through working a truck crane, from driving up and lowering the feet to
 * slewing, telescoping, luffing and turning back. The drive point's trigger ends the first step;
 * after it, Update reads the crane's pose and calls ChangeState when the current step's limit is
 * passed. The lesson moves the load itself: AttachLoad hangs it on entering ArmUp and DeliverLoad
 * drops it on entering Done, so neither waits for a real contact. currentState decides which limit
 * counts at a given moment.
 */
#include "game/tutorial/MobileCraneTutorial.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "game/construction/HookPickup.h"
#include "game/construction/MobileCraneController.h"
#include "game/construction/MobileCranePickable.h"
#include "game/construction/MobileCraneRef.h"
#include "game/construction/Quil_DropPoint.h"
#include "game/core/OnPlayerTriggerEvent.h"
#include "game/road/ShiftToCar.h"
#include "game/train/TrainCameraSystem.h"
#include "game/tutorial/JoystickTut.h"
#include "game/tutorial/MachineTutorialSteps.h"
#include "game/tutorial/TutorialMaker.h"

namespace trackside {

using M = MobileCraneTutorial;
TRACKSIDE_TYPE(MobileCraneTutorial, TutorialElement) {
    t.Field("currentState", &M::currentState).Doc("the current step");
    t.Field("carHudCanvas", &M::carHudCanvas)
        .Doc("the driving dashboard, on when the lesson opens");
    t.Field("trainCamera", &M::trainCamera).Doc("switched to the car camera when the lesson opens");
    t.Field("shiftTo", &M::shiftTo).Doc("hands driving to the crane truck when the lesson opens");
    t.Field("controller", &M::controller).Doc("the truck crane worked in the lesson").Required();
    t.Field("tutorialMaker", &M::tutorialMaker).Doc("the hint hand and message box").Required();
    t.Field("drivePointA", &M::drivePointA).Doc("the point to drive to and set up at");
    t.Field("toPickup", &M::toPickup).Doc("the load the lesson hangs on the hook");
    t.Field("toDrop", &M::toDrop).Doc("where the lesson delivers the load at the end");
    t.Field("acceleratorPoint", &M::acceleratorPoint).Doc("the accelerator button on screen");
    t.Field("leftJoy", &M::leftJoy).Doc("the left stick's ends: slewing and luffing");
    t.Field("rightJoy", &M::rightJoy).Doc("the right stick's ends: telescoping");
    t.Field("feetJoy", &M::feetJoy).Doc("the feet stick's ends");
    t.Method("BeginTutorial", &M::BeginTutorial);
}

void MobileCraneTutorial::OpenTut(TutorialController* tutCon) {
    machine_tutorial::OpenDriving(carHudCanvas.Get(), trainCamera.Get(), shiftTo.Get());
    // The 0.5 s wait lets the hand-over and the base class's OpenTut run before the first step
    // calls Inititate.
    Invoke("BeginTutorial", machine_tutorial::kFirstStepDelay);
    TutorialElement::OpenTut(tutCon);
}

void MobileCraneTutorial::BeginTutorial() {
    ChangeState(TutorialState::DriveToPoint);
}

// Gives out the crane's parts just when IsComplete agrees. Update dereferences body, arm1, arm4
// and feet1 with no checks of its own and relies on this one.
const MobileCraneRef* MobileCraneTutorial::Crane() const {
    const MobileCraneController* crane = controller.Get();
    const MobileCraneRef* ref = crane ? crane->mobileCrane.Get() : nullptr;
    return ref && ref->IsComplete() ? ref : nullptr;
}

// The load goes onto the hook as if the hook had touched it.
void MobileCraneTutorial::AttachLoad() {
    // The chain needs a complete crane, its hookPickup and a collider on that object. If a link or
    // the load is missing, a warning is logged and the ArmUp step goes on with nothing attached.
    const MobileCraneRef* crane = Crane();
    HookPickup* socket = crane ? crane->hookPickup.Get() : nullptr;
    auto* hook = socket ? socket->gameObject().GetComponent<engine::Collider>() : nullptr;
    MobileCranePickable* load = toPickup.Get();
    if (!load || !hook) {
        engine::Log::Warning("MobileCraneTutorial on " + GetName() +
                             " needs its load and the crane's hook with a collider; no load hangs");
        return;
    }
    // Set before PickedUp runs, so the load already knows its hook during that call.
    load->hookPickup = socket;
    load->PickedUp(*hook);
}

// Drops the load by handing it the drop point's collider, wherever the load hangs at that moment.
// The pose reached in BodyRotate2 is not compared with toDrop.
void MobileCraneTutorial::DeliverLoad() {
    MobileCranePickable* load = toPickup.Get();
    Quil_DropPoint* target = toDrop.Get();
    auto* pad = target ? target->gameObject().GetComponent<engine::Collider>() : nullptr;
    if (!load || !pad) {
        engine::Log::Warning(
            "MobileCraneTutorial on " + GetName() +
            " needs its load and a drop point with a collider; nothing is delivered");
        return;
    }
    load->Dropped(*pad);
}

// The entry work runs on each call, so entering ArmUp or Done twice would attach or deliver twice.
// Update avoids this because currentState has moved on by its next call.
void MobileCraneTutorial::ChangeState(TutorialState newState) {
    namespace mt = machine_tutorial;
    currentState = newState;
    mt::LogStep(*this, newState);
    MobileCraneController* crane = controller.Get();
    TutorialMaker* maker = tutorialMaker.Get();
    switch (newState) {
        case TutorialState::DriveToPoint:
            mt::Message(maker, "First Drive to this Point");
            mt::PointAt(maker, acceleratorPoint.Get());
            if (crane) crane->Inititate();
            mt::Objective(crane, drivePointA.Get());
            if (OnPlayerTriggerEvent* point = drivePointA.Get())
                mt::OnceThen(point->onEnterTrigger, *this, TutorialState::FeetDown);
            break;
        case TutorialState::FeetDown:
            // The guide turns to the load while the truck is held at drivePointA, since the rest
            // of the way is covered by the crane's arm and not by driving.
            mt::Objective(crane, toPickup.Get());
            mt::FreezeAt(drivePointA.Get());
            mt::Message(maker, "Now Lower The Feet");
            mt::Sweep(maker, feetJoy.Get(), mt::StickEnd(feetJoy, &JoystickTut::vMin));
            break;
        case TutorialState::BodyRotate:
            mt::Message(maker, "Now Rotate The Body");
            mt::Sweep(maker, leftJoy.Get(), mt::StickEnd(leftJoy, &JoystickTut::hMin));
            break;
        case TutorialState::ArmsOut:
            mt::Message(maker, "Now Extend The Arms");
            mt::Sweep(maker, rightJoy.Get(), mt::StickEnd(rightJoy, &JoystickTut::hMax));
            break;
        case TutorialState::ArmDown:
            mt::Message(maker, "Now Lower The Arms");
            mt::Sweep(maker, leftJoy.Get(), mt::StickEnd(leftJoy, &JoystickTut::vMin));
            break;
        case TutorialState::ArmUp:
            // Runs before the message, so the load has been attached by the time the player is
            // told to lift.
            AttachLoad();
            mt::Message(maker, "Now Lift The Arms");
            mt::Sweep(maker, leftJoy.Get(), mt::StickEnd(leftJoy, &JoystickTut::vMax));
            break;
        case TutorialState::ArmsIn:
            mt::Message(maker, "Now Contract The Arms");
            mt::Sweep(maker, rightJoy.Get(), mt::StickEnd(rightJoy, &JoystickTut::hMin));
            break;
        case TutorialState::BodyRotate2:
            mt::Message(maker, "Now Rotate The Body");
            mt::Sweep(maker, leftJoy.Get(), mt::StickEnd(leftJoy, &JoystickTut::hMax));
            break;
        case TutorialState::Done:
            DeliverLoad();
            mt::Message(maker, "You are Now Ready");
            Invoke("EndTut", mt::kEndDelay);
            break;
    }
}

void MobileCraneTutorial::Update() {
    const MobileCraneRef* crane = Crane();
    if (!crane) return;
    // The pose is read once, ahead of the switch, so the tests use values from before ChangeState
    // does its work. Heading and boom are Euler angles and reach is a position, all relative to
    // the part's parent.
    const float heading = crane->body->localEulerAngles().y;
    const float boom = crane->arm1->localEulerAngles().z;
    const float reach = crane->arm4->localPosition().x;
    switch (currentState) {
        case TutorialState::FeetDown:
            // The height of feet1 stands for the feet as a whole.
            if (crane->feet1->localPosition().y < kFeetDown) ChangeState(TutorialState::BodyRotate);
            break;
        case TutorialState::BodyRotate:
            if (heading < kLoadHeadingHigh && heading > kLoadHeadingLow)
                ChangeState(TutorialState::ArmsOut);
            break;
        case TutorialState::ArmsOut:
            if (reach > kArmsOut) ChangeState(TutorialState::ArmDown);
            break;
        case TutorialState::ArmDown:
            // The boom must first fall below kBoomDown and then, in ArmUp, rise above kBoomUp; the
            // load is attached between the two. The reach works the same way with kArmsOut and
            // kArmsIn.
            if (boom < kBoomDown) ChangeState(TutorialState::ArmUp);
            break;
        case TutorialState::ArmUp:
            if (boom > kBoomUp) ChangeState(TutorialState::ArmsIn);
            break;
        case TutorialState::ArmsIn:
            if (reach < kArmsIn) ChangeState(TutorialState::BodyRotate2);
            break;
        case TutorialState::BodyRotate2:
            // Entering Done moves currentState to a step with no case here, so the load is
            // delivered and EndTut scheduled once, even though the heading stays below the limit.
            if (heading < kHomeHeading) ChangeState(TutorialState::Done);
            break;
        default:
            break;
    }
}

}  // namespace trackside
