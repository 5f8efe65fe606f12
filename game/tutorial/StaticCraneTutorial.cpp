/*
 * Teaches the tower crane as a chain of steps. ChangeState enters a step and shows its message and
 * stick hint. A step is left in one of two ways: Update watches the crane's pose for lifting,
 * turning and running the trolley out, while the load's own pickup and drop events end the two
 * lowering steps. Both ways lead back into ChangeState, and the last step ends the lesson after a
 * delay.
 */
#include "game/tutorial/StaticCraneTutorial.h"

#include "engine/Reflect.h"
#include "game/construction/MobileCranePickable.h"
#include "game/construction/Quil_DropPoint.h"
#include "game/construction/StaticCraneController.h"
#include "game/construction/StaticCraneRef.h"
#include "game/tutorial/JoystickTut.h"
#include "game/tutorial/MachineTutorialSteps.h"
#include "game/tutorial/TutorialMaker.h"

namespace trackside {

using S = StaticCraneTutorial;
TRACKSIDE_TYPE(StaticCraneTutorial, TutorialElement) {
    t.Field("currentState", &S::currentState).Doc("the current step");
    t.Field("tutorialMaker", &S::tutorialMaker).Doc("the hint hand and message box").Required();
    t.Field("controller", &S::controller).Doc("the tower crane worked in the lesson").Required();
    t.Field("toPickup", &S::toPickup).Doc("the load");
    t.Field("toDrop", &S::toDrop).Doc("where the load goes");
    t.Field("leftJoy", &S::leftJoy).Doc("the trolley stick's ends");
    t.Field("rightJoy", &S::rightJoy).Doc("the hook stick's ends");
    t.Field("bottomJoy", &S::bottomJoy).Doc("the turning stick's ends");
    t.Method("BeginTutorial", &S::BeginTutorial);
}

void StaticCraneTutorial::OpenTut(TutorialController* tutCon) {
    // The first step is entered only after this delay. Until then currentState has its initial
    // value RopeDown, which Update does not act on.
    Invoke("BeginTutorial", machine_tutorial::kFirstStepDelay);
    TutorialElement::OpenTut(tutCon);
}

void StaticCraneTutorial::BeginTutorial() {
    ChangeState(TutorialState::RopeDown);
}

// Gives the crane's parts only when the controller, its reference and the parts are all there.
// Update relies on this and reads the rope, body and trolley without checks of its own.
const StaticCraneRef* StaticCraneTutorial::Crane() const {
    const StaticCraneController* crane = controller.Get();
    const StaticCraneRef* ref = crane ? crane->craneRef.Get() : nullptr;
    return ref && ref->IsComplete() ? ref : nullptr;
}

void StaticCraneTutorial::ChangeState(TutorialState newState) {
    namespace mt = machine_tutorial;
    currentState = newState;
    mt::LogStep(*this, newState);
    StaticCraneController* crane = controller.Get();
    TutorialMaker* maker = tutorialMaker.Get();
    switch (newState) {
        case TutorialState::RopeDown:
            if (crane) crane->Inititate(toPickup ? &toPickup->transform() : nullptr);
            mt::Message(maker, "Lower The Claw");
            mt::Sweep(maker, rightJoy.Get(), mt::StickEnd(rightJoy, &JoystickTut::vMin));
            // The pickup event moves this step on, not a pose, so Update has no case for it. With
            // no load set, the step lasts until the player skips the lesson.
            if (MobileCranePickable* load = toPickup.Get())
                mt::OnceThen(load->onPickup, *this, TutorialState::RopeUp);
            break;
        case TutorialState::RopeUp:
            mt::Objective(crane, toDrop.Get());
            mt::Message(maker, "Lift The Claw");
            mt::Sweep(maker, rightJoy.Get(), mt::StickEnd(rightJoy, &JoystickTut::vMax));
            break;
        case TutorialState::BodyRotate:
            mt::Message(maker, "Rotate The Body");
            mt::Sweep(maker, bottomJoy.Get(), mt::StickEnd(bottomJoy, &JoystickTut::hMax));
            break;
        case TutorialState::ArmsOut:
            mt::Message(maker, "Extend The Arms");
            mt::Sweep(maker, leftJoy.Get(), mt::StickEnd(leftJoy, &JoystickTut::vMax));
            break;
        case TutorialState::RopeDown2:
            mt::Message(maker, "Lower The Claw");
            mt::Sweep(maker, rightJoy.Get(), mt::StickEnd(rightJoy, &JoystickTut::vMin));
            // Here the drop event ends the step, so the lesson finishes when the load is let go,
            // however far the rope is out.
            if (MobileCranePickable* load = toPickup.Get())
                mt::OnceThen(load->onDrop, *this, TutorialState::Done);
            break;
        case TutorialState::Done:
            mt::Message(maker, "Now You are Ready");
            Invoke("EndTut", mt::kEndDelay);
            break;
    }
}

// Tests only the current step's pose and makes at most one change per call. A pose the crane
// already holds when its step begins therefore ends that step at the next update.
void StaticCraneTutorial::Update() {
    const StaticCraneRef* crane = Crane();
    if (!crane) return;
    switch (currentState) {
        case TutorialState::RopeUp:
            // The rope's scale shrinks as the claw rises: 0.95 keeps the step, 0.85 ends it.
            if (crane->rope->localScale().y < kRopeUp) ChangeState(TutorialState::BodyRotate);
            break;
        case TutorialState::BodyRotate: {
            const float heading = crane->rotationBody->localEulerAngles().z;
            // Both ends are excluded: a heading of 95 passes, while 88 and 100 do not.
            if (heading > kDropHeadingLow && heading < kDropHeadingHigh)
                ChangeState(TutorialState::ArmsOut);
            break;
        }
        case TutorialState::ArmsOut:
            if (crane->slidingBody->localPosition().z > kTrolleyOut)
                ChangeState(TutorialState::RopeDown2);
            break;
        default:
            break;
    }
}

}  // namespace trackside
