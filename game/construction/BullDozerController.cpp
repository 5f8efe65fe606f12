/*
 * Operates a bulldozer model from a single on-screen stick. StartOperations or SetupRefs hands
 * over the BulldozerRef, and the part getters look everything up through it, giving null or zero
 * while it is empty. Once the job has begun, Update turns the arm and the bucket each frame inside
 * the limits stored on that reference. Scoops arrive through PickedUpSegmented and
 * DroppedSegmented, which leave the bucket's fill and its full or empty state to the base class.
 */
#include "game/construction/BullDozerController.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "game/construction/BulldozerRef.h"
#include "game/construction/MobileInputController.h"

namespace trackside {

TRACKSIDE_TYPE(BullDozerController, DrivingMachineController) {
    using B = BullDozerController;
    t.Field("bulldozer", &B::bulldozer).Doc("the bulldozer model operated").Required();
    t.Field("joystick", &B::joystick)
        .Doc("on-screen stick: vertical moves the arm, horizontal tilts the bucket")
        .Required();
    t.Method("StartOperations", &B::StartOperations);
    t.Method("SetupRefs", &B::SetupRefs);
}

namespace {
// Local scale of the fill at a full scoop. Scooping and dumping share it, so a dump starts
// shrinking from the size a scoop grows to.
constexpr float kFullScoop = 0.3573548f;
}  // namespace

// Update dereferences the arm, the bucket and the stick without further tests, so a part it comes
// to use must be checked here too. The fill and the particles are left out because FillBucket and
// EmptyBucket accept null.
bool BullDozerController::HasParts() {
    const BulldozerRef* ref = bulldozer.Get();
    if (ref && ref->carController && ref->bullDozerArm && ref->bullDozerCup && joystick)
        return true;
    SayMissing("the bulldozer needs its BulldozerRef with car, arm and bucket, and its joystick");
    return false;
}

LineRendererArrow* BullDozerController::GuideLine() const {
    const BulldozerRef* ref = bulldozer.Get();
    return ref ? ref->rendererArrow.Get() : nullptr;
}

HookPickup* BullDozerController::ToolSocket() const {
    const BulldozerRef* ref = bulldozer.Get();
    return ref ? ref->hookPickup.Get() : nullptr;
}

vehicle::CarController* BullDozerController::Car() const {
    const BulldozerRef* ref = bulldozer.Get();
    return ref ? ref->carController.Get() : nullptr;
}

engine::Transform* BullDozerController::Tool() const {
    const BulldozerRef* ref = bulldozer.Get();
    engine::GameObject* cup = ref ? ref->bullDozerCup.Get() : nullptr;
    return cup ? &cup->transform() : nullptr;
}

// The reference has to be stored first: Inititate finds the car and checks the parts through it.
void BullDozerController::StartOperations(BulldozerRef* ref) {
    bulldozer = ref;
    Inititate();
}

// Stores the model without starting the job; the car is not switched on by this.
void BullDozerController::SetupRefs(BulldozerRef* ref) {
    bulldozer = ref;
}

float BullDozerController::ArmX() const {
    const BulldozerRef* ref = bulldozer.Get();
    const engine::GameObject* arm = ref ? ref->bullDozerArm.Get() : nullptr;
    return arm ? arm->transform().localRotation().x : 0.0f;
}

float BullDozerController::CupX() const {
    const engine::Transform* cup = Tool();
    return cup ? cup->localRotation().x : 0.0f;
}

// Beyond the upper bound means lowered. With the default armUpLimit of 0.1 an x of 0.12 gives
// true, while exactly 0.1 gives false.
bool BullDozerController::IsArmAtBottom() const {
    return bulldozer && ArmX() > bulldozer->armUpLimit;
}

// Without a reference both the top and the bottom test give false, so two false answers do not
// prove that the arm is between its limits.
bool BullDozerController::IsArmAtTop() const {
    return bulldozer && ArmX() < bulldozer->armDownLimit;
}

bool BullDozerController::IsBucketAtBottom() const {
    return bulldozer && CupX() > bulldozer->cupUpLimit;
}

bool BullDozerController::IsBucketAtTop() const {
    return bulldozer && CupX() < bulldozer->cupDownLimit;
}

// A missing reference skips only the reset; the base still completes the task.
void BullDozerController::CompleteTask() {
    if (BulldozerRef* ref = bulldozer.Get()) ref->ResetOrientation();
    SetDriving(false);
    Quil_Controller::CompleteTask();
}

void BullDozerController::PickedUpSegmented() {
    const BulldozerRef* ref = bulldozer.Get();
    FillBucket(ref ? ref->segmentedPiece.Get() : nullptr, kFullScoop);
}

void BullDozerController::DroppedSegmented() {
    const BulldozerRef* ref = bulldozer.Get();
    EmptyBucket(ref ? ref->segmentedPiece.Get() : nullptr, kFullScoop,
                ref ? ref->thrownPart.Get() : nullptr);
}

// Stick down lowers the arm, stick left lowers the bucket.
void BullDozerController::Update() {
    if (!isInitiated || !HasParts()) return;
    const BulldozerRef& ref = *bulldozer;
    const float dt = world().time().deltaTime;
    // Lowering a part makes its quaternion x larger, while stick down and stick left read
    // negative, hence the minus signs on both axes.
    TurnWithinLimit(ref.bullDozerArm->transform(), ref.armDownLimit, ref.armUpLimit,
                    ref.bullDozerArmTorqueValue, -joystick->Vertical, dt);
    TurnWithinLimit(ref.bullDozerCup->transform(), ref.cupDownLimit, ref.cupUpLimit,
                    ref.bullDozerCupTorqueValue, -joystick->Horizontal, dt);
}

}  // namespace trackside
