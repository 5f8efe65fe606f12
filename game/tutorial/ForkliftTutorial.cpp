/*
 * Runs the forklift lesson with two kinds of step ending. Reaching a point, picking the load up
 * and dropping it end their steps through one-time reactions that ChangeState hangs on the
 * objects' callbacks. The first lowering, the lift and the backing away end when Update finds the
 * forks or the car's speed past a limit. FreezeAt holds the vehicle while the forks are lowered,
 * and the step after it calls Release so the player can drive again. OpenTut starts the chain
 * through a delayed BeginTutorial.
 */
#include "game/tutorial/ForkliftTutorial.h"

#include "engine/Reflect.h"
#include "engine/ui/Canvas.h"
#include "game/construction/ForkliftController.h"
#include "game/construction/ForkliftRef.h"
#include "game/construction/MobileInputController.h"
#include "game/construction/Quil_DropPoint.h"
#include "game/construction/Quil_Pickable.h"
#include "game/core/OnPlayerTriggerEvent.h"
#include "game/road/ShiftToCar.h"
#include "game/road/StopPlayer.h"
#include "game/train/TrainCameraSystem.h"
#include "game/tutorial/MachineTutorialSteps.h"
#include "game/tutorial/TutorialMaker.h"
#include "vcam/VirtualCamera.h"
#include "vehicle/CarController.h"

namespace trackside {

using F = ForkliftTutorial;
TRACKSIDE_TYPE(ForkliftTutorial, TutorialElement) {
    t.Field("currentState", &F::currentState).Doc("the current step");
    t.Field("carHudCanvas", &F::carHudCanvas)
        .Doc("the driving dashboard, on when the lesson opens");
    t.Field("trainCamera", &F::trainCamera).Doc("switched to the car camera when the lesson opens");
    t.Field("shiftTo", &F::shiftTo).Doc("hands driving to the forklift when the lesson opens");
    t.Field("controller", &F::controller).Doc("the forklift worked in the lesson").Required();
    t.Field("tutorialMaker", &F::tutorialMaker).Doc("the hint hand and message box").Required();
    t.Field("forksCam", &F::forksCam).Doc("shows the forks while they move");
    t.Field("drivePointA", &F::drivePointA).Doc("the point before the load");
    t.Field("drivePointB", &F::drivePointB).Doc("the point before the drop point");
    t.Field("toPickup", &F::toPickup).Doc("the load");
    t.Field("toDrop", &F::toDrop).Doc("where the load goes");
    t.Field("vMin", &F::vMin).Doc("the fork stick's bottom end on screen");
    t.Field("vMax", &F::vMax).Doc("the fork stick's top end on screen");
    t.Field("acceleratorPoint", &F::acceleratorPoint).Doc("the accelerator button on screen");
    t.Field("brakePoint", &F::brakePoint).Doc("the brake button on screen");
    t.Field("carController", &F::carController)
        .Doc("the forklift's car, whose speed ends the lesson");
    // Invoke in OpenTut asks for this name as a string, so a rename has to change both places.
    t.Method("BeginTutorial", &F::BeginTutorial);
}

void ForkliftTutorial::OpenTut(TutorialController* tutCon) {
    machine_tutorial::OpenDriving(carHudCanvas.Get(), trainCamera.Get(), shiftTo.Get());
    Invoke("BeginTutorial", machine_tutorial::kFirstStepDelay);
    TutorialElement::OpenTut(tutCon);
}

void ForkliftTutorial::BeginTutorial() {
    ChangeState(TutorialState::DriveToPoint);
}

void ForkliftTutorial::ChangeState(TutorialState newState) {
    namespace mt = machine_tutorial;
    currentState = newState;
    mt::LogStep(*this, newState);
    ForkliftController* forklift = controller.Get();
    TutorialMaker* maker = tutorialMaker.Get();
    // The fork hints start at the controller's own joystick and end at the vMin or vMax marker.
    // Without a controller the stick is null, and Sweep passes a null start on to the maker.
    MobileInputController* stick = forklift ? forklift->joystick.Get() : nullptr;
    vcam::VirtualCamera* camera = forksCam.Get();
    switch (newState) {
        case TutorialState::DriveToPoint:
            mt::Message(maker, "First Drive to this Point");
            // The fork camera starts at priority 0 and is raised to 200 when ForksDown begins.
            mt::SetPriority(camera, 0);
            mt::PointAt(maker, acceleratorPoint.Get());
            if (forklift) forklift->Inititate();
            mt::Objective(forklift, drivePointA.Get());
            if (OnPlayerTriggerEvent* point = drivePointA.Get())
                mt::OnceThen(point->onEnterTrigger, *this, TutorialState::ForksDown);
            break;
        case TutorialState::ForksDown:
            if (forklift) forklift->StopDrawingLine();
            mt::SetPriority(camera, mt::kLessonCameraPriority);
            mt::FreezeAt(drivePointA.Get());
            mt::Message(maker, "Now Move The Forks Down");
            mt::Sweep(maker, stick, vMin.Get());
            break;
        case TutorialState::ToPickup:
            // Undoes the freeze from ForksDown; without it the player could not drive in under the
            // load.
            mt::Release();
            mt::Objective(forklift, toPickup.Get());
            mt::Message(maker, "Pickup The Object");
            mt::PointAt(maker, acceleratorPoint.Get());
            // The reaction is hung on entering this step, so a pickup counts from here on. Update
            // does not watch for it.
            if (Quil_Pickable* load = toPickup.Get())
                mt::OnceThen(load->onPickup, *this, TutorialState::ForksLift);
            break;
        case TutorialState::ForksLift:
            if (forklift) forklift->StopDrawingLine();
            // A pause by kLiftPause (0.1), where the lowering steps freeze the vehicle at a place
            // instead.
            StopPlayer::Instance().StopPlayerKinematic(kLiftPause);
            mt::Message(maker, "Now Move The Forks Up");
            mt::Sweep(maker, stick, vMax.Get());
            break;
        case TutorialState::ToDropPoint:
            mt::Release();
            // The priority is left as it was and just the target changes: to the second point
            // here, and to the forks in ForksDownEnd.
            if (camera && drivePointB) camera->lookAt = &drivePointB->transform();
            mt::Message(maker, "Drive to this Point");
            mt::Objective(forklift, drivePointB.Get());
            if (OnPlayerTriggerEvent* point = drivePointB.Get())
                mt::OnceThen(point->onEnterTrigger, *this, TutorialState::ForksDownEnd);
            break;
        case TutorialState::ForksDownEnd: {
            const ForkliftRef* ref = forklift ? forklift->forklift.Get() : nullptr;
            if (camera && ref) camera->lookAt = ref->forks;
            mt::SetPriority(camera, mt::kLessonCameraPriority);
            if (forklift) forklift->StopDrawingLine();
            mt::FreezeAt(drivePointB.Get());
            mt::Message(maker, "Now Move The Forks Down");
            mt::Sweep(maker, stick, vMin.Get());
            // Forks at the bottom do not end this step, unlike ForksDown. It goes on when the drop
            // point's onDrop runs, so a missing toDrop keeps the lesson here.
            if (Quil_DropPoint* target = toDrop.Get())
                mt::OnceThen(target->onDrop, *this, TutorialState::Reverse);
            break;
        }
        case TutorialState::Reverse:
            mt::Release();
            mt::Message(maker, "Now Reverse The Car");
            mt::PointAt(maker, brakePoint.Get());
            break;
        case TutorialState::Done:
            mt::Message(maker, "Now You are Now Ready");
            Invoke("EndTut", mt::kEndDelay);
            break;
    }
}

// Without a controller nothing is polled, not even the Reverse test, which itself reads just
// carController.
void ForkliftTutorial::Update() {
    const ForkliftController* forklift = controller.Get();
    if (!forklift) return;
    switch (currentState) {
        case TutorialState::ForksDown:
            // Forks that are already at the bottom when the step opens end it on the next call.
            if (forklift->AreForksAtBottom()) ChangeState(TutorialState::ToPickup);
            break;
        case TutorialState::ForksLift:
            if (forklift->AreForksAtTop()) ChangeState(TutorialState::ToDropPoint);
            break;
        case TutorialState::Reverse:
            // The speed must be strictly above kReverseSpeed: 15 km/h holds the step and 15.1 ends
            // it. A missing car holds it too.
            if (const vehicle::CarController* car = carController.Get();
                car && car->Speed() > kReverseSpeed)
                ChangeState(TutorialState::Done);
            break;
        // The steps that land here wait for a callback, and Done waits for EndTut.
        default:
            break;
    }
}

}  // namespace trackside
