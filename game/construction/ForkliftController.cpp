/*
 * Turns the stick's vertical value into fork travel each frame, once operations have started. The
 * model's parts are reached through the forklift record, and the small getters hand them to the
 * base class, giving null when the record or the part is not set. StartOperations or SetupRefs
 * therefore has to supply a record, unless the scene has set one, before the machine can work.
 */
#include "game/construction/ForkliftController.h"

#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "game/construction/ForkliftRef.h"
#include "game/construction/LineRendererArrow.h"
#include "game/construction/MobileInputController.h"

namespace trackside {

TRACKSIDE_TYPE(ForkliftController, DrivingMachineController) {
    using F = ForkliftController;
    t.Field("forklift", &F::forklift).Doc("the forklift model operated").Required();
    t.Field("isLoaded", &F::isLoaded)
        .Doc("arms the two loaded notifications (each runs once, in the first operating frame)");
    t.Field("joystick", &F::joystick)
        .Doc("on-screen stick: vertical raises and lowers the forks")
        .Required();
    t.Field("onLoadedReachTop", &F::onLoadedReachTop)
        .Doc("loaded notification, top: run once while isLoaded is set");
    t.Field("onLoadedReachBottom", &F::onLoadedReachBottom)
        .Doc("loaded notification, bottom: run once while isLoaded is set");
    t.Method("StartOperations", &F::StartOperations);
    t.Method("SetupRefs", &F::SetupRefs);
    t.Method("ChangeTarget", &F::ChangeTarget);
    t.Method("checkIfLoadedUp", &F::checkIfLoadedUp);
    t.Method("checkIfLoadedDown", &F::checkIfLoadedDown);
}

bool ForkliftController::HasParts() {
    const ForkliftRef* ref = forklift.Get();
    if (ref && ref->forks && ref->carController && joystick) return true;
    SayMissing(
        "the forklift needs its ForkliftRef with forks and car controller, and its joystick");
    return false;
}

LineRendererArrow* ForkliftController::GuideLine() const {
    const ForkliftRef* ref = forklift.Get();
    return ref ? ref->rendererArrow.Get() : nullptr;
}

HookPickup* ForkliftController::ToolSocket() const {
    const ForkliftRef* ref = forklift.Get();
    return ref ? ref->hookPickup.Get() : nullptr;
}

vehicle::CarController* ForkliftController::Car() const {
    const ForkliftRef* ref = forklift.Get();
    return ref ? ref->carController.Get() : nullptr;
}

engine::Transform* ForkliftController::Tool() const {
    const ForkliftRef* ref = forklift.Get();
    return ref ? ref->forks.Get() : nullptr;
}

// The record is stored before Inititate runs because GuideLine, ToolSocket, Car and Tool all read
// through it.
void ForkliftController::StartOperations(ForkliftRef* ref) {
    forklift = ref;
    Inititate();
}

void ForkliftController::SetupRefs(ForkliftRef* ref) {
    forklift = ref;
}

// A null target clears toPickup, and the guide line is refreshed in either case.
void ForkliftController::ChangeTarget(engine::Transform* toPick) {
    toPickup = toPick ? &toPick->gameObject() : nullptr;
    PointGuideLine();
}

bool ForkliftController::AreForksAtBottom() const {
    const engine::Transform* forks = Tool();
    // Tool() is non-null only when forklift is set, so the first test also guards the dereference
    // in the second.
    return forks && forks->localPosition().y < forklift->forkLowerLimit;
}

bool ForkliftController::AreForksAtTop() const {
    const engine::Transform* forks = Tool();
    return forks && forks->localPosition().y > forklift->forkUpperLimit;
}

void ForkliftController::checkIfLoadedUp() {
    if (!isLoaded || onceUp) return;
    // Set before the callbacks run, so one that calls back into this method does not start them
    // again. The flag is not reset anywhere in the class: a second StartOperations does not rearm
    // the notification.
    onceUp = true;
    onLoadedReachTop.Invoke();
}

void ForkliftController::checkIfLoadedDown() {
    if (!isLoaded || onceDown) return;
    onceDown = true;
    onLoadedReachBottom.Invoke();
}

void ForkliftController::CompleteTask() {
    SetDriving(false);
    StopDrawingLine();
    // The qualified call goes straight to Quil_Controller's version; an override in
    // DrivingMachineController would be passed over.
    Quil_Controller::CompleteTask();
}

void ForkliftController::Update() {
    // isInitiated is tested first, so missing parts are not reported from here before operations
    // start. HasParts also guarantees the record, forks and joystick dereferenced below.
    if (!isInitiated || !HasParts()) return;
    const ForkliftRef& ref = *forklift;
    engine::Transform& forks = *ref.forks;
    const float lift =
        MoveWithinLimit(forks.localPosition().y, ref.forkLowerLimit, ref.forkUpperLimit,
                        ref.operationSpeed, joystick->Vertical, world().time().deltaTime);
    // The step is turned by the forks' local rotation so that they slide along their own y axis,
    // while the limits are compared with y in the parent's space. For forks tilted 60 degrees
    // about x, a lift of 0.02 changes that y by 0.01.
    if (lift != 0.0f)
        forks.SetLocalPosition(forks.localPosition() +
                               forks.localRotation() * glm::vec3(0.0f, lift, 0.0f));
    checkIfLoadedUp();
    checkIfLoadedDown();
}

}  // namespace trackside
