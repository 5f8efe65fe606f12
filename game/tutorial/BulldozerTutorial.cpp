/*
 * Walks the player through one bulldozer job as a state machine: drive to a point, lower arm and
 * bucket, pick the load up, lift it and drop it. OpenTut sets up driving and schedules the first
 * step, and ChangeState does the entry work of each step. Steps end in two ways: trigger, pick-up
 * and drop events subscribed in the first step call for the next state, while Update polls the arm
 * and bucket positions for the steps that depend on them. Both routes meet in currentState, which
 * decides what Update looks at.
 */
#include "game/tutorial/BulldozerTutorial.h"

#include "engine/Reflect.h"
#include "engine/ui/Canvas.h"
#include "game/construction/BullDozerController.h"
#include "game/construction/BulldozerPickable.h"
#include "game/construction/MobileInputController.h"
#include "game/construction/Quil_DropPoint.h"
#include "game/core/OnPlayerTriggerEvent.h"
#include "game/road/ShiftToCar.h"
#include "game/road/StopPlayer.h"
#include "game/train/TrainCameraSystem.h"
#include "game/tutorial/MachineTutorialSteps.h"
#include "game/tutorial/TutorialMaker.h"
#include "vcam/VirtualCamera.h"

namespace trackside {

using B = BulldozerTutorial;
TRACKSIDE_TYPE(BulldozerTutorial, TutorialElement) {
    t.Field("currentState", &B::currentState).Doc("the current step");
    t.Field("carHudCanvas", &B::carHudCanvas)
        .Doc("the driving dashboard, on when the lesson opens");
    t.Field("trainCamera", &B::trainCamera).Doc("switched to the car camera when the lesson opens");
    t.Field("shiftTo", &B::shiftTo).Doc("hands driving to the bulldozer when the lesson opens");
    t.Field("controller", &B::controller).Doc("the bulldozer worked in the lesson").Required();
    t.Field("tutorial", &B::tutorial).Doc("the hint hand and message box").Required();
    t.Field("pickup", &B::pickup).Doc("the load; it can be picked up only from the pick-up step");
    t.Field("drop", &B::drop).Doc("where the load goes; its drop ends the lesson");
    t.Field("staticLookCam", &B::staticLookCam)
        .Doc("shows the next goal for a while; needs a Deprioritize on its object");
    t.Field("lifterCam", &B::lifterCam).Doc("shows the arm and bucket while they move");
    t.Field("DriveToPoint", &B::DriveToPoint).Doc("the first point to drive to");
    t.Field("finalPointDT", &B::finalPointDT)
        .Doc("the point before the drop; reaching it lowers arm and bucket again");
    t.Field("hMax", &B::hMax).Doc("the stick's right end on screen (bucket up)");
    t.Field("hMin", &B::hMin).Doc("the stick's left end on screen (bucket down)");
    t.Field("vMax", &B::vMax).Doc("the stick's top end on screen (arm up)");
    t.Field("vMin", &B::vMin).Doc("the stick's bottom end on screen (arm down)");
    // Registered under the same string that OpenTut passes to Invoke; renaming the method means
    // changing both.
    t.Method("ChangeToReachPoint", &B::ChangeToReachPoint);
}

void BulldozerTutorial::OpenTut(TutorialController* tutCon) {
    machine_tutorial::OpenDriving(carHudCanvas.Get(), trainCamera.Get(), shiftTo.Get());
    Invoke("ChangeToReachPoint", machine_tutorial::kFirstStepDelay);
    TutorialElement::OpenTut(tutCon);
}

// Takes no argument so that the delayed call, made by name, can start the first step.
void BulldozerTutorial::ChangeToReachPoint() {
    ChangeState(TutorialState::DriveToPoint);
}

// Runs the entry work of a step once. Nothing checks which state came before, so an event can move
// the lesson on from whatever step it is in: a drop leads to Done even if Update has not reached
// LastPoint.
void BulldozerTutorial::ChangeState(TutorialState newState) {
    namespace mt = machine_tutorial;
    // Set before the switch because PickedUp calls ChangeState again from inside its case: the
    // inner call leaves LifterUp here, and the outer one must not overwrite it on the way out.
    currentState = newState;
    mt::LogStep(*this, newState);
    BullDozerController* dozer = controller.Get();
    TutorialMaker* maker = tutorial.Get();
    MobileInputController* stick = dozer ? dozer->joystick.Get() : nullptr;
    switch (newState) {
        case TutorialState::DriveToPoint:
            mt::HideHand(maker);
            mt::SetPriority(lifterCam.Get(), 0);
            if (dozer) dozer->Inititate();
            mt::LookAt(staticLookCam.Get(), DriveToPoint.Get());
            mt::Objective(dozer, DriveToPoint.Get());
            mt::Message(maker, "Drive to this Point");
            // Two one-time reactions share this event: one freezes at the point, the other moves
            // to LifterDown. The lambda keeps an engine::Ptr and reads it only when the trigger
            // fires.
            if (OnPlayerTriggerEvent* point = DriveToPoint.Get()) {
                const engine::Ptr<OnPlayerTriggerEvent> at(point);
                AddOneTimeReaction(point->onEnterTrigger, [at] { mt::FreezeAt(at.Get()); });
                mt::OnceThen(point->onEnterTrigger, *this, TutorialState::LifterDown);
            }
            // The later point leads into LifterDown as well, so Update runs the same arm and
            // bucket checks a second time. It cannot fire early, since its object is switched off
            // below until LastPoint.
            if (OnPlayerTriggerEvent* last = finalPointDT.Get()) {
                const engine::Ptr<OnPlayerTriggerEvent> at(last);
                AddOneTimeReaction(last->onEnterTrigger, [at] { mt::FreezeAt(at.Get()); });
                mt::OnceThen(last->onEnterTrigger, *this, TutorialState::LifterDown);
            }
            // Subscribed here, well before they are due, so that later steps need not add them
            // again; the disabled colliders below hold the pick-up and the drop back until
            // ToPickup and LastPoint.
            if (dozer) mt::OnceThen(dozer->onPickupObject, *this, TutorialState::PickedUp);
            if (Quil_DropPoint* target = drop.Get())
                mt::OnceThen(target->onDrop, *this, TutorialState::Done);
            mt::SetObjectActive(finalPointDT.Get(), false);
            mt::SetColliderEnabled(pickup.Get(), false);
            mt::SetColliderEnabled(drop.Get(), false);
            break;
        case TutorialState::LifterDown:
            if (dozer) dozer->StopDrawingLine();
            mt::SetPriority(lifterCam.Get(), mt::kLessonCameraPriority);
            mt::Message(maker, "Drop Bulldozer Arm Down");
            mt::Sweep(maker, stick, vMin.Get());
            break;
        case TutorialState::CupDown:
            mt::SetPriority(lifterCam.Get(), mt::kLessonCameraPriority);
            mt::Message(maker, "Move The Bucket Down");
            mt::Swing(maker, stick, hMin.Get());
            break;
        case TutorialState::ToPickup:
            mt::Objective(dozer, pickup.Get());
            mt::Release();
            mt::Message(maker, "Now Pickup the Object");
            mt::SetColliderEnabled(pickup.Get(), true);
            break;
        case TutorialState::PickedUp:
            if (dozer) dozer->StopDrawingLine();
            StopPlayer::Instance().StopPlayerKinematic(1.0f);
            mt::Message(maker, "Now Lift The Object");
            // PickedUp is only passed through: LifterUp follows in the same call. LifterUp sets no
            // message of its own, so the one above stays on screen while the arm rises.
            ChangeState(TutorialState::LifterUp);
            break;
        case TutorialState::LifterUp:
            mt::SetPriority(lifterCam.Get(), mt::kLessonCameraPriority);
            mt::Sweep(maker, stick, vMax.Get());
            break;
        case TutorialState::CupUp:
            mt::SetPriority(lifterCam.Get(), mt::kLessonCameraPriority);
            mt::Message(maker, "Move The Bucket UP");
            mt::Swing(maker, stick, hMax.Get());
            break;
        case TutorialState::LastPoint:
            mt::SetObjectActive(finalPointDT.Get(), true);
            mt::Objective(dozer, drop.Get());
            mt::SetColliderEnabled(drop.Get(), true);
            mt::LookAt(staticLookCam.Get(), drop.Get());
            mt::Release();
            mt::Message(maker, "Now Drop the Object");
            break;
        case TutorialState::Done:
            mt::Message(maker, "Now You Are Ready");
            // Delayed by kEndDelay, which leaves the closing message up for that time. Update has
            // no case for Done, so no polled step follows meanwhile.
            Invoke("EndTut", mt::kEndDelay);
            break;
    }
}

void BulldozerTutorial::Update() {
    const BullDozerController* dozer = controller.Get();
    if (!dozer) return;
    // Only the steps that end at an arm or bucket position are polled. Each frame advances one
    // step at most: with arm and bucket already at the bottom, LifterDown gives way to CupDown in
    // one frame and CupDown to ToPickup in the next.
    switch (currentState) {
        case TutorialState::LifterDown:
            if (dozer->IsArmAtBottom()) ChangeState(TutorialState::CupDown);
            break;
        case TutorialState::CupDown:
            if (dozer->IsBucketAtBottom()) ChangeState(TutorialState::ToPickup);
            break;
        case TutorialState::LifterUp:
            if (dozer->IsArmAtTop()) ChangeState(TutorialState::LastPoint);
            break;
        default:
            break;
    }
}

}  // namespace trackside
