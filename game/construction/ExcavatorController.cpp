/*
 * Operates a tracked digger from two sticks through an ExcavatorRef that holds its parts, rates
 * and limits. Start hides the bucket's fill if the job has not begun, and Inititate lets the base
 * switch the car on. From then on Update slews the body, turns the arm, forearm and bucket within
 * their limits and finally runs the belts. Scoops go through the base class's bucket state, and
 * CompleteTask ends driving and sends the parts home.
 */
#include "game/construction/ExcavatorController.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "game/construction/ExcavatorRef.h"
#include "game/construction/MobileInputController.h"
#include "vehicle/CarController.h"

namespace trackside {

TRACKSIDE_TYPE(ExcavatorController, DrivingMachineController) {
    using E = ExcavatorController;
    t.Field("excavatorRef", &E::excavatorRef).Doc("the excavator model operated").Required();
    t.Field("useWithoutCarKit", &E::useWithoutCarKit)
        .Doc("when operation starts, make the model's physics body kinematic");
    t.Field("leftJoy", &E::leftJoy)
        .Doc("left stick: horizontal slews the body, vertical moves the arm")
        .Required();
    t.Field("rightJoy", &E::rightJoy)
        .Doc("right stick: horizontal moves the forearm, vertical curls the bucket")
        .Required();
}

namespace {
// Local scale of the fill at a full scoop, used for both growing and shrinking so that the two
// sizes agree.
constexpr float kFullScoop = 0.0259987f;
// km/h above which the belts run, and their texture step per frame.
constexpr float kTrackSpeed = 2.0f;
constexpr float kTrackStep = 0.01f;
}  // namespace

// Update and RunTracks dereference the car, the moving parts and the sticks without testing them
// again. A part newly used there must be covered here or by IsComplete. Update asks every frame,
// so the complaint goes through SayMissing, which logs once.
bool ExcavatorController::HasParts() {
    const ExcavatorRef* ref = excavatorRef.Get();
    if (ref && ref->IsComplete() && leftJoy && rightJoy) return true;
    SayMissing(
        "the excavator needs its ExcavatorRef with car, body, arm, forearm and bucket, and "
        "both joysticks");
    return false;
}

LineRendererArrow* ExcavatorController::GuideLine() const {
    const ExcavatorRef* ref = excavatorRef.Get();
    return ref ? ref->rendererArrow.Get() : nullptr;
}

HookPickup* ExcavatorController::ToolSocket() const {
    const ExcavatorRef* ref = excavatorRef.Get();
    return ref ? ref->hookPickup.Get() : nullptr;
}

vehicle::CarController* ExcavatorController::Car() const {
    const ExcavatorRef* ref = excavatorRef.Get();
    return ref ? ref->carController.Get() : nullptr;
}

engine::Transform* ExcavatorController::Tool() const {
    const ExcavatorRef* ref = excavatorRef.Get();
    engine::GameObject* bucket = ref ? ref->excavatorBucket.Get() : nullptr;
    return bucket ? &bucket->transform() : nullptr;
}

void ExcavatorController::Start() {
    DrivingMachineController::Start();
    // If the job started before this call, the bucket may already hold a scoop, so its fill is
    // left visible.
    if (isInitiated) return;
    if (const ExcavatorRef* ref = excavatorRef.Get())
        if (engine::GameObject* fill = ref->segmentedPiece.Get()) fill->SetActive(false);
}

void ExcavatorController::Inititate() {
    DrivingMachineController::Inititate();
    // The base returns nothing when parts are missing, so they are checked again here before
    // excavatorRef is dereferenced below.
    if (!useWithoutCarKit || !HasParts()) return;
    if (auto* body = excavatorRef->gameObject().GetComponent<engine::Rigidbody>())
        body->SetKinematic(true);
}

// Without a reference the car, the guide line and the reset have nothing to act on, yet the base
// still completes the task.
void ExcavatorController::CompleteTask() {
    SetDriving(false);
    StopDrawingLine();
    if (ExcavatorRef* ref = excavatorRef.Get()) ref->ResetOrientation();
    Quil_Controller::CompleteTask();
}

void ExcavatorController::PickedUpSegmented() {
    const ExcavatorRef* ref = excavatorRef.Get();
    FillBucket(ref ? ref->segmentedPiece.Get() : nullptr, kFullScoop);
}

void ExcavatorController::DroppedSegmented() {
    const ExcavatorRef* ref = excavatorRef.Get();
    EmptyBucket(ref ? ref->segmentedPiece.Get() : nullptr, kFullScoop,
                ref ? ref->excavThrownPart.Get() : nullptr);
}

void ExcavatorController::Update() {
    if (!isInitiated || !HasParts()) return;
    const ExcavatorRef& ref = *excavatorRef;
    const float dt = world().time().deltaTime;
    // The slew has no limit, so the body can turn full circle. With the stick at 0.5, a rate of 60
    // degrees/s and a frame of 0.02 s it turns 0.6 degrees.
    ref.excavatorBody->transform().Rotate(
        {0.0f, leftJoy->Horizontal * ref.excavatorBodyTorqueValue * dt, 0.0f});
    TurnWithinLimit(ref.excavatorArm->transform(), ref.armDownLimit, ref.armUpLimit,
                    ref.excavatorArmTorqueValue, -leftJoy->Vertical, dt);
    // For the forearm the far limit is the lower bound and the close limit the upper one. The
    // stick value goes in unnegated, unlike those for the arm and the bucket.
    TurnWithinLimit(ref.excavatorForeArm->transform(), ref.foreArmFarLimit, ref.foreArmCloseLimit,
                    ref.excavatorForeArmTorqueValue, rightJoy->Horizontal, dt);
    TurnWithinLimit(ref.excavatorBucket->transform(), ref.bucketDownLimit, ref.bucketUpLimit,
                    ref.excavatorBucketTorqueValue, -rightJoy->Vertical, dt);
    // Runs last and relies on the HasParts test above, since it dereferences the reference and the
    // car directly.
    RunTracks();
}

// A belt's texture runs by a fixed step each frame while the digger drives faster than a walk.
void ExcavatorController::RunTracks() {
    const vehicle::CarController& car = *excavatorRef->carController;
    // Exactly 2 km/h still counts as standing, so the belts do not creep while the machine barely
    // rolls.
    if (car.Speed() <= kTrackSpeed) return;
    const int direction = car.Direction();
    if (direction == 0) return;
    // Driving forward lowers the texture offset and reversing raises it. At 0.01 a frame, 100
    // frames shift the belt by one whole texture repeat.
    const float step = direction > 0 ? -kTrackStep : kTrackStep;
    for (const engine::Ptr<engine::MeshRenderer>& track : excavatorRef->excavatorTrack) {
        engine::MeshRenderer* belt = track.Get();
        // Empty slots are skipped, so one missing belt does not stop the others.
        if (!belt) continue;
        engine::Material& look = belt->OwnMaterial();
        // Only y accumulates from frame to frame; x is set to zero each time, so a sideways offset
        // on the material would be lost.
        look.textureOffset = {0.0f, look.textureOffset.y + step};
    }
}

}  // namespace trackside
