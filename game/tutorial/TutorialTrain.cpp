/*
 * Runs the train lesson as a state machine whose steps advance through ChangeState, which stores
 * the step, sends its message and starts its animation or timer. Two sources drive it: listeners
 * for touch gestures and branch moves, and LateUpdate, which polls the pinch, engine, speed,
 * direction and branch value. Handlers first compare currentState with the step they belong to, so
 * a late or repeated call does nothing. OpenTut starts the lesson from the first step.
 */
#include "game/tutorial/TutorialTrain.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "engine/ui/Slider.h"
#include "game/train/TrainEngineControllable.h"
#include "game/tutorial/TutorialMaker.h"
#include "touch/Touch.h"

namespace trackside {

TRACKSIDE_TYPE(TutorialTrain, TutorialElement) {
    t.Field("allAnimations", &TutorialTrain::allAnimations)
        .Doc("hint animation name per step, indexed by the step's number");
    t.Field("uIAnimations", &TutorialTrain::uIAnimations)
        .Doc("plays the hint animations on the control canvas");
    t.Field("currentState", &TutorialTrain::currentState).Doc("the current step");
    t.Field("tutorial", &TutorialTrain::tutorial)
        .Doc("the hint presenter that shows the messages")
        .Required();
    t.Field("train", &TutorialTrain::train)
        .Doc("the tutorial's train, whose engine and speed are watched")
        .Required();
    t.Field("directionChange", &TutorialTrain::directionChange)
        .Doc("the branch selector; any move in the last step ends the lesson");
    t.Method("StartedTrain", &TutorialTrain::StartedTrain);
    t.Method("NowBrake", &TutorialTrain::NowBrake);
    t.Method("NowChangeDirection", &TutorialTrain::NowChangeDirection);
    t.Method("NowAccelerateMessage", &TutorialTrain::NowAccelerateMessage);
}

std::string TutorialTrain::Message(TutorialState state) {
    switch (state) {
        case TutorialState::SwipeCam:
            return "Swipe To Change Camera View";
        case TutorialState::PinchCam:
            return "Pinch To Zoom";
        case TutorialState::StartTrain:
            return "Start Engine to Get Started";
        case TutorialState::AccelerateTrain:
            // The lever's step matters: a train held below this speed would never move on.
            return "Swipe Up to Accelerate above " + std::to_string(kAccelerateSpeed) + " km/h";
        case TutorialState::BrakeTrain:
            return "Swipe Down to Slow Down";
        case TutorialState::ReverseTrain:
            return "Press To Reverse Train";
        case TutorialState::DirectionTrain:
            return "Swipe To Change Direction";
        case TutorialState::Done:
            return "Now You Are Ready";
    }
    // Reached only by a number outside the enum, as each enumerator returns above.
    return "";
}

// The branch value is noted before the first step, because DirectionTrain later compares against
// it to find a choice made at any time since the opening.
void TutorialTrain::OpenTut(TutorialController* tutCon) {
    if (const engine::Slider* branch = directionChange.Get()) branchAtOpen_ = branch->value();
    ChangeState(TutorialState::SwipeCam);
    TutorialElement::OpenTut(tutCon);
}

// Both lambdas capture this, so the returned numbers are kept for OnDisable to remove the
// listeners with.
void TutorialTrain::OnEnable() {
    gestureListener_ =
        world().Service<touch::Touch>().onGesture.AddListener([this] { OnGesture(); });
    if (engine::Slider* branch = directionChange.Get())
        branchListener_ = branch->onValueChanged.AddListener([this](float) { OnBranchChanged(); });
}

void TutorialTrain::OnDisable() {
    world().Service<touch::Touch>().onGesture.RemoveListener(gestureListener_);
    if (engine::Slider* branch = directionChange.Get())
        branch->onValueChanged.RemoveListener(branchListener_);
}

// Does not check that newState follows the current step; that is left to the callers. currentState
// is set first, so whatever runs after it already sees the new step.
void TutorialTrain::ChangeState(TutorialState newState) {
    currentState = newState;
    if (TutorialMaker* maker = tutorial.Get()) maker->SendTextMessage(Message(newState));
    switch (newState) {
        case TutorialState::ReverseTrain:
            // Cleared on each entry so that a second visit to the step shows its follow-up message
            // again.
            moveBackShown_ = false;
            // The message comes after 2 seconds at the latest. If LateUpdate sees the train in
            // reverse sooner, it shows the message then, and this delayed call finds
            // moveBackShown_ set and returns.
            Invoke("NowAccelerateMessage", kMoveBackMessageDelay);
            break;
        case TutorialState::Done:
            Invoke("EndTut", kEndDelay);
            // Returns instead of breaking, so the last step plays no hint animation.
            return;
        default:
            break;
    }
    PlayHintAnimation(newState);
}

// The step's number is the index into allAnimations, so the list must keep the enum's order. A
// short list is allowed: with four names, BrakeTrain (number 4) shows its message but plays
// nothing.
void TutorialTrain::PlayHintAnimation(TutorialState state) {
    engine::Animation* player = uIAnimations.Get();
    const size_t index = static_cast<size_t>(state);
    if (!player || index >= allAnimations.size()) return;
    if (!player->Play(allAnimations[index]))
        engine::Log::Warning("TutorialTrain on " + GetName() +
                             ": the control canvas has no hint animation " + allAnimations[index]);
}

void TutorialTrain::StartedTrain() {
    if (currentState == TutorialState::StartTrain) ChangeState(TutorialState::AccelerateTrain);
}

// LateUpdate calls this on going over the speed. Once the step is BrakeTrain, another call changes
// nothing, so the message is not sent twice.
void TutorialTrain::NowBrake() {
    if (currentState == TutorialState::AccelerateTrain) ChangeState(TutorialState::BrakeTrain);
}

void TutorialTrain::NowChangeDirection() {
    if (currentState == TutorialState::ReverseTrain) ChangeState(TutorialState::DirectionTrain);
}

void TutorialTrain::NowAccelerateMessage() {
    // Shown once per visit of the step: early when the train is put in reverse, else on time.
    if (currentState != TutorialState::ReverseTrain || moveBackShown_) return;
    moveBackShown_ = true;
    if (TutorialMaker* maker = tutorial.Get())
        maker->SendTextMessage("Now Swipe Up to Move Back above " + std::to_string(kReverseSpeed) +
                               " km/h");
}

void TutorialTrain::OnGesture() {
    // Gestures go on arriving in every later step; only the first step may be left this way.
    if (currentState != TutorialState::SwipeCam) return;
    // A touch that began on the controls or on an advert (its close button) is no look around.
    world().Service<touch::Touch>().GetFingers(fingers_, true, false);
    if (!fingers_.empty()) ChangeState(TutorialState::PinchCam);
}

void TutorialTrain::OnBranchChanged() {
    // Before its step the branch selector teaches nothing; in it any move ends the tutorial.
    if (currentState == TutorialState::DirectionTrain) ChangeState(TutorialState::Done);
}

// The switch reads currentState once, so one call advances at most one step, and the next step's
// condition is first tested in a later call. A missing train counts as speed 0.
void TutorialTrain::LateUpdate() {
    const TrainEngineControllable* engine = train.Get();
    const int speed = engine ? engine->CurrentSpeed() : 0;
    switch (currentState) {
        case TutorialState::PinchCam: {
            // A ratio of 1 means no pinch. Floats next to 1 differ from it by about 6e-8 or more,
            // far above denorm_min, so the comparison lets through any ratio other than exactly 1,
            // such as 0.98 or 1.02.
            world().Service<touch::Touch>().GetFingers(fingers_, false, false);
            // Fingers spreading zoom in as fingers closing zoom out: both are the pinch asked for.
            if (std::abs(touch::Touch::PinchRatio(fingers_) - 1.0f) >
                std::numeric_limits<float>::denorm_min())
                ChangeState(TutorialState::StartTrain);
            break;
        }
        case TutorialState::StartTrain:
            // The engine button and its key both start the engine, so the engine is what is
            // watched.
            if (engine && engine->_engineOn) StartedTrain();
            break;
        case TutorialState::AccelerateTrain:
            // Speeds are whole numbers and the limit itself is not enough: 50 stays in the step,
            // 51 leaves it.
            if (speed > kAccelerateSpeed) NowBrake();
            break;
        case TutorialState::BrakeTrain:
            if (speed <= 0) ChangeState(TutorialState::ReverseTrain);
            break;
        case TutorialState::ReverseTrain:
            // Already in reverse: the press asked for is done, so the next message comes now.
            if (engine && !engine->forwardDirection) NowAccelerateMessage();
            // Tested after the message above, so a train already past 15 km/h gets the move-back
            // text first and then the next step's message in the same call.
            if (speed > kReverseSpeed) NowChangeDirection();
            break;
        // Such an earlier choice raised its event while OnBranchChanged was still ignoring it, so
        // the value has to be polled here. Moves made during the step arrive through the listener;
        // whichever comes first sets Done, and the other then does nothing, so EndTut is scheduled
        // once.
        case TutorialState::DirectionTrain:
            // A branch chosen before this step is the choice the step asks for.
            if (const engine::Slider* branch = directionChange.Get();
                branch && branch->value() != branchAtOpen_)
                ChangeState(TutorialState::Done);
            break;
        // SwipeCam is left through OnGesture, and Done waits for its timer, so neither needs
        // polling.
        default:
            break;
    }
}

}  // namespace trackside
