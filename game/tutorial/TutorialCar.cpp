/*
 * Leads the player through the car lesson by three steps and a closing view of the destination.
 * LateUpdate ends the first step by the car's speed; from there timers started in ChangeState
 * carry the lesson on, through NowBrakeCar and then PointToDest. PointToDest is not a step of its
 * own, so currentState stays at Brake to the end.
 */
#include "game/tutorial/TutorialCar.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "game/presentation/Deprioritize.h"
#include "game/tutorial/TutorialMaker.h"
#include "vcam/VirtualCamera.h"
#include "vehicle/CarController.h"

namespace trackside {

TRACKSIDE_TYPE(TutorialCar, TutorialElement) {
    t.Field("pointingToDest", &TutorialCar::pointingToDest)
        .Doc("camera on the destination, with a Deprioritize beside it");
    t.Field("allAnimations", &TutorialCar::allAnimations)
        .Doc("hint animation name per step, indexed by the step's number");
    t.Field("uIAnimations", &TutorialCar::uIAnimations)
        .Doc("plays the hint animations on the car controls");
    t.Field("currentState", &TutorialCar::currentState).Doc("the current step");
    t.Field("tutorial", &TutorialCar::tutorial)
        .Doc("the hint presenter that shows the messages")
        .Required();
    t.Field("car", &TutorialCar::car).Doc("the lesson's car, whose speed is watched").Required();
    t.Method("NowBrakeCar", &TutorialCar::NowBrakeCar);
    t.Method("PointToDest", &TutorialCar::PointToDest);
}

std::string TutorialCar::Message(TutorialState state) {
    switch (state) {
        case TutorialState::Accelerate:
            return "Press To Accelerate";
        case TutorialState::Steer:
            return "Drag To Steer";
        case TutorialState::Brake:
            return "Press to Slow Down";
    }
    // Reached only by a value outside the enum; the message box then shows no text.
    return "";
}

void TutorialCar::OpenTut(TutorialController* tutCon) {
    ChangeState(TutorialState::Accelerate);
    TutorialElement::OpenTut(tutCon);
}

// Entering a step also starts the timer that leaves it. Accelerate has no timer because LateUpdate
// ends it.
void TutorialCar::ChangeState(TutorialState newState) {
    PlayHintAnimation(newState);
    currentState = newState;
    if (TutorialMaker* maker = tutorial.Get()) maker->SendTextMessage(Message(newState));
    if (newState == TutorialState::Steer) Invoke("NowBrakeCar", kStepTime);
    if (newState == TutorialState::Brake) Invoke("PointToDest", kStepTime);
}

void TutorialCar::PlayHintAnimation(TutorialState state) {
    engine::Animation* player = uIAnimations.Get();
    const size_t index = static_cast<size_t>(state);
    // The step's number is the index, so Brake, which is 2, needs at least three names in the
    // list. A step beyond the list plays nothing and gives no warning.
    if (!player || index >= allAnimations.size()) return;
    if (!player->Play(allAnimations[index]))
        engine::Log::Warning("TutorialCar on " + GetName() +
                             ": the car controls have no hint animation " + allAnimations[index]);
}

void TutorialCar::NowBrakeCar() {
    ChangeState(TutorialState::Brake);
}

void TutorialCar::PointToDest() {
    TutorialMaker* maker = tutorial.Get();
    if (maker) maker->HideHandNow();
    if (vcam::VirtualCamera* camera = pointingToDest.Get()) {
        // Raises the camera to priority 200 to take the view. The Deprioritize beside it is then
        // asked to lower that again in 5 seconds, which gives the view back.
        camera->SetPriority(kDestinationPriority);
        if (Deprioritize* back = camera->gameObject().GetComponent<Deprioritize>())
            back->LowerPriorityInTime(kDestinationViewTime);
        else
            engine::Log::Warning("TutorialCar on " + GetName() +
                                 ": the destination camera has no Deprioritize; it keeps the view");
    }
    if (maker) maker->SendTextMessage("Drive Here");
}

void TutorialCar::LateUpdate() {
    const vehicle::CarController* lessonCar = car.Get();
    // The state test makes this fire once: after the change to Steer, further speed has no effect
    // and cannot restart the timers. A speed of exactly 30 is not enough; 30.5 is.
    if (currentState == TutorialState::Accelerate && lessonCar &&
        lessonCar->Speed() > kAccelerateSpeed)
        ChangeState(TutorialState::Steer);
}

}  // namespace trackside
