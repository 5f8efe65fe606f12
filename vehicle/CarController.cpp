/*
 * Drives a rigidbody as a car on ray-cast wheels, once per physics step. FixedUpdate turns the
 * inputs into a gear, a drive force and a steering angle, then DriveWheel casts each wheel to the
 * ground and applies its suspension and tyre forces, and PlaceVisual moves its model. The wheels'
 * grounded flags link the steps: RecoverIfStranded reads those of the step before,
 * RememberSafePlace the fresh ones. Awake has to run first, to find the body and drop unusable
 * wheels.
 */
#include "vehicle/CarController.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/GlobalSettings.h"
#include "vehicle/Wheel.h"

namespace trackside::vehicle {

TRACKSIDE_TYPE(CarController, engine::Behaviour) {
    t.Field("throttleInput", &CarController::throttleInput)
        .Doc("throttle pedal, 0..1 (counts while canControl)")
        .Range(0, 1);
    t.Field("brakeInput", &CarController::brakeInput)
        .Doc("brake pedal, 0..1 (counts while canControl)")
        .Range(0, 1);
    t.Field("steerInput", &CarController::steerInput)
        .Doc("steering, -1 left .. 1 right (counts while canControl)")
        .Range(-1, 1);
    t.Field("handbrakeInput", &CarController::handbrakeInput)
        .Doc("hand brake held (counts while canControl)");
    t.Field("canControl", &CarController::canControl)
        .Doc("the inputs count (the player-input switch)");
    t.Field("wheels", &CarController::wheels)
        .Doc("the wheels cast to the ground every physics step");
    t.Field("engineForce", &CarController::engineForce)
        .Doc("drive at full throttle, N, shared by the driven wheels")
        .Range(0, 1e6);
    t.Field("brakeForce", &CarController::brakeForce)
        .Doc("braking at full pedal, N, shared by all wheels")
        .Range(0, 1e6);
    t.Field("handbrakeForce", &CarController::handbrakeForce)
        .Doc("hand-brake force, N, shared by the hand-brake wheels")
        .Range(0, 1e6);
    t.Field("maxSpeed", &CarController::maxSpeed)
        .Doc("top speed in the top gear, km/h")
        .Range(0, 500);
    t.Field("maxReverseSpeed", &CarController::maxReverseSpeed)
        .Doc("top speed in reverse, km/h")
        .Range(0, 500);
    t.Field("gearCount", &CarController::gearCount).Doc("forward gears").Range(1, 10);
    t.Field("maxSteerAngle", &CarController::maxSteerAngle)
        .Doc("steering lock at a standstill, degrees")
        .Range(0, 90);
    t.Field("highSpeedSteerAngle", &CarController::highSpeedSteerAngle)
        .Doc("steering lock at steerSpeedLimit and above, degrees")
        .Range(0, 90);
    t.Field("steerSpeedLimit", &CarController::steerSpeedLimit)
        .Doc("speed from which the lock is highSpeedSteerAngle, km/h")
        .Range(0, 500);
    t.Field("tyreGrip", &CarController::tyreGrip)
        .Doc("share of the sideways slip the tyres take out per step")
        .Range(0, 1);
    t.Field("handbrakeGrip", &CarController::handbrakeGrip)
        .Doc("share of the grip left on wheels held by the hand brake")
        .Range(0, 1);
    t.Field("friction", &CarController::friction)
        .Doc("tyre friction coefficient: most a wheel pushes, share of its load")
        .Range(0, 10);
    t.Field("rollingResistance", &CarController::rollingResistance)
        .Doc("share of a wheel's load its rolling costs")
        .Range(0, 1);
    t.Field("dragArea", &CarController::dragArea)
        .Doc("drag coefficient times frontal area, square metres")
        .Range(0, 100);
    t.Field("engineBraking", &CarController::engineBraking)
        .Doc("engine braking off the throttle, share of engineForce")
        .Range(0, 1);
    t.Field("recoverDelay", &CarController::recoverDelay)
        .Doc("seconds stranded before the car is put back (0: never)")
        .Range(0, 600);
    t.Field("fallDepth", &CarController::fallDepth)
        .Doc("drop below the last safe place that counts as fallen, m")
        .Range(0, 1000);
    t.Method("ShiftUp", &CarController::ShiftUp);
    t.Method("ShiftDown", &CarController::ShiftDown);
    t.Method("Recover", &CarController::Recover);
}

namespace {
// Below this many m/s along its forward the car counts as still.
constexpr float kStillSpeed = 0.05f;
constexpr float kMetresPerSecondToKmh = 3.6f;
// The automatic gearbox shifts up near a gear's top speed and down well below the lower one's.
constexpr float kShiftUpShare = 0.85f;
// The gap between the two shares stops the box from hunting. With maxSpeed 200 and 5 gears, first
// tops out at 40 km/h: it shifts up above 34 and comes back down below 24.
constexpr float kShiftDownShare = 0.6f;
// The engine pulls fully up to three quarters of the gear's top speed, then fades out.
constexpr float kFadeSlope = 4.0f;
// kg/m³, air at sea level.
constexpr float kAirDensity = 1.225f;
// Standing on all its wheels tilted less than 30°, the car stands on a safe place; tilted
// more than 60° it lies on its side or roof.
constexpr float kUprightCos = 0.866f;
// Between the two angles the car is neither on a safe place nor tipped.
constexpr float kTippedCos = 0.5f;
// Slower than this, m/s, leaning more than 20° with a wheel off the ground, the car is stuck
// (on its side against its body's edge, or hung up askew). Level on no wheels it is not: a
// truck crane stands so on its outriggers.
constexpr float kStuckSpeed = 0.5f;
constexpr float kLeaningCos = 0.94f;
// Put back this far above its safe place, metres, so no wheel starts inside the ground.
constexpr float kRecoverLift = 0.2f;
// Looked up at gear + 1, so gear -1 reads R and gear 3 reads 3.
const std::string_view kGearTexts[] = {"R", "N", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
}  // namespace

void CarController::Awake() {
    body_ = gameObject().GetComponent<engine::Rigidbody>();
    if (!body_)
        engine::Log::Warning("CarController on " + GetName() +
                             " has no Rigidbody; the car does not move");
    // A wheel without size or travel would divide by nothing; it is left out with a word.
    std::erase_if(wheels, [this](const engine::Ptr<Wheel>& w) {
        const Wheel* wheel = w.Get();
        // Empty entries stay in the list; the loops over the wheels skip them.
        if (!wheel) return false;
        // Zero travel is allowed, since the radius alone keeps the ray's length above 0. A NaN
        // fails both comparisons and is left out too.
        if (wheel->radius > 0.0f && wheel->suspensionDistance >= 0.0f) return false;
        engine::Log::Warning(
            "CarController on " + GetName() + ": wheel " + wheel->GetName() +
            " needs a radius above 0 and a suspensionDistance of 0 or more; it is left out");
        return true;
    });
    if (std::none_of(wheels.begin(), wheels.end(),
                     [](const engine::Ptr<Wheel>& w) { return w.Get() != nullptr; }))
        engine::Log::Warning("CarController on " + GetName() +
                             " has no wheels; the car does not drive");
}

void CarController::OnEnable() {
    // The starting place counts as safe without a check, so Recover has somewhere to go before the
    // first good step. Enabling again forgets the earlier place.
    safePosition_ = transform().position();
    safeForward_ = transform().forward();
    strandedFor_ = 0.0f;
}

float CarController::ForwardSpeed() const {
    if (!body_) return 0.0f;
    // Only the part of the velocity along the car's nose counts: 10 m/s at 60° to it gives 5, a
    // pure sideways slide 0, and rolling back a negative value.
    return glm::dot(body_->velocity(), transform().forward());
}

float CarController::Speed() const {
    return std::abs(ForwardSpeed()) * kMetresPerSecondToKmh;
}

int CarController::Direction() const {
    const float forwardSpeed = ForwardSpeed();
    if (forwardSpeed > kStillSpeed) return 1;
    if (forwardSpeed < -kStillSpeed) return -1;
    return 0;
}

void CarController::SetGear(int gear) {
    // std::clamp needs its upper bound no lower than its lower one; the max keeps that true even
    // with a gearCount of 0 or less.
    currentGear_ = std::clamp(gear, kReverseGear, std::max(gearCount, kFirstGear));
}

void CarController::ShiftUp() {
    SetGear(currentGear_ + 1);
}

void CarController::ShiftDown() {
    SetGear(currentGear_ - 1);
}

std::string_view CarController::GearText() const {
    const int index = currentGear_ + 1;
    // The cap keeps a gear beyond the table from reading past its end.
    return kGearTexts[std::min(index, static_cast<int>(std::size(kGearTexts)) - 1)];
}

float CarController::TopSpeed(int gear) const {
    if (gear == kReverseGear) return maxReverseSpeed;
    // The gearCount test also guards the division below.
    if (gear == kNeutralGear || gearCount < 1) return 0.0f;
    // Gears split the top speed evenly: with maxSpeed 200 and 5 gears, second reaches 80 km/h.
    return maxSpeed * static_cast<float>(gear) / static_cast<float>(gearCount);
}

void CarController::ChooseGear(float throttle, float brake, float speed, bool still) {
    const GlobalSettings& settings = world().Service<GlobalSettings>();
    // Direction changes only at a standstill, so pressing the brake on the move slows the car
    // instead of selecting reverse.
    if (still && settings.automaticReverse) {
        if (brake > 0.0f && currentGear_ != kReverseGear)
            currentGear_ = kReverseGear;
        else if (throttle > 0.0f && currentGear_ == kReverseGear)
            currentGear_ = kFirstGear;
    }
    // Neutral and reverse are never left by the automatic shifting below, which moves at most one
    // gear per step.
    if (!settings.automaticGears || currentGear_ < kFirstGear) return;
    if (currentGear_ < gearCount && speed > kShiftUpShare * TopSpeed(currentGear_))
        ++currentGear_;
    else if (currentGear_ > kFirstGear && speed < kShiftDownShare * TopSpeed(currentGear_ - 1))
        --currentGear_;
}

void CarController::FixedUpdate() {
    // Forces do not move a kinematic body, so the whole step is skipped and the gear and steering
    // angle stay as they were.
    if (!body_ || body_->isKinematic) return;
    const float dt = world().time().fixedDeltaTime;
    // Without control the pedals read 0 but the step still runs, so engine braking, drag and
    // rolling resistance slow the car.
    float throttle = canControl ? std::clamp(throttleInput, 0.0f, 1.0f) : 0.0f;
    float brake = canControl ? std::clamp(brakeInput, 0.0f, 1.0f) : 0.0f;
    const float steer = canControl ? std::clamp(steerInput, -1.0f, 1.0f) : 0.0f;
    const bool handbrake = canControl && handbrakeInput;

    const float forwardSpeed = ForwardSpeed();
    const float speed = std::abs(forwardSpeed) * kMetresPerSecondToKmh;
    // Takes the pedals as pressed, so it must come before the swap below; after it, a held brake
    // in reverse would look like throttle and select first.
    ChooseGear(throttle, brake, speed, std::abs(forwardSpeed) < kStillSpeed);
    // In the reverse the brake chose, the brake pedal drives backward and the throttle brakes.
    if (currentGear_ == kReverseGear && world().Service<GlobalSettings>().automaticReverse)
        std::swap(throttle, brake);

    const float gearSign = currentGear_ == kNeutralGear   ? 0.0f
                           : currentGear_ == kReverseGear ? -1.0f
                                                          : 1.0f;
    const float top = TopSpeed(currentGear_);
    // Positive when the car moves the way the gear drives. Rolling backward in first gives a
    // negative value, hence full pull and no revs.
    const float speedInGear = forwardSpeed * gearSign * kMetresPerSecondToKmh;
    // At 70 km/h in a gear that tops out at 80, this gives 4 × (1 - 0.875) = 0.5; up to 60 it is 1
    // and from 80 on 0. Neutral has a top of 0 and no pull.
    const float pull =
        top > 0.0f ? std::clamp(kFadeSlope * (1.0f - speedInGear / top), 0.0f, 1.0f) : 0.0f;
    // The engine's revs as a share of the gear's top, for its braking off the throttle.
    const float revs = top > 0.0f ? std::clamp(speedInGear / top, 0.0f, 1.0f) : 0.0f;
    // Throttle fades from engine braking to drive. With engineForce 8000, engineBraking 0.2 and no
    // throttle, top revs give -1600 N; in reverse gearSign flips it, so it still slows the car.
    const float drive =
        gearSign * engineForce * (throttle * pull - (1.0f - throttle) * engineBraking * revs);

    // The floor of 1 km/h avoids dividing by a limit of 0.
    const float lock = std::clamp(speed / std::max(steerSpeedLimit, 1.0f), 0.0f, 1.0f);
    // Halfway to the limit, locks of 35 and 10 degrees give 22.5 at full steer.
    steerAngle_ = steer * (maxSteerAngle + (highSpeedSteerAngle - maxSteerAngle) * lock);

    int wheelCount = 0, driven = 0, held = 0;
    for (const engine::Ptr<Wheel>& w : wheels)
        if (const Wheel* wheel = w.Get()) {
            ++wheelCount;
            driven += wheel->drives ? 1 : 0;
            held += wheel->handbrake ? 1 : 0;
        }
    if (wheelCount == 0) return;
    // After a recovery the rest of the step is dropped, so forces worked out for the old pose
    // never reach the car just put back.
    if (RecoverIfStranded(dt)) return;

    const glm::vec3 velocity = body_->velocity();
    // Length times velocity gives the square of the speed with its direction, and plain 0 at rest
    // without a normalise. A dragArea of 0.7 at 30 m/s costs about 386 N.
    body_->AddForce(-0.5f * kAirDensity * dragArea * glm::length(velocity) * velocity);
    // An even split of the mass, used to size the forces that stop a wheel's motion; the load from
    // the suspension is separate.
    const float share = body_->mass / static_cast<float>(wheelCount);
    for (const engine::Ptr<Wheel>& w : wheels) {
        Wheel* wheel = w.Get();
        if (!wheel) continue;
        // A wheel that drives has been counted above, so the divisor is at least 1. Wheels in the
        // air count too, and their part of the force is lost, not passed to the others.
        const float wheelDrive = wheel->drives ? drive / static_cast<float>(driven) : 0.0f;
        const float wheelBrake = brake * brakeForce / static_cast<float>(wheelCount);
        const float wheelHold =
            handbrake && wheel->handbrake ? handbrakeForce / static_cast<float>(held) : 0.0f;
        DriveWheel(*wheel, wheelDrive, wheelBrake, wheelHold, share, dt);
        // Also runs for a wheel in the air, which then hangs at full travel.
        PlaceVisual(*wheel);
    }
    // Must follow the loop, since it judges by the grounded flags just set.
    RememberSafePlace();
}

void CarController::DriveWheel(Wheel& wheel, float driveForce, float brake, float handbrake,
                               float share, float dt) {
    engine::Transform& car = transform();
    const glm::vec3 up = car.up();
    const glm::vec3 mount = wheel.transform().position();
    const float travel = wheel.suspensionDistance + wheel.radius;
    wheel.steerAngle_ = wheel.steers ? steerAngle_ : 0.0f;
    const auto hit = world().Service<engine::PhysicsScene>().Raycast(
        mount, -up, travel, engine::kAllLayers, false, body_);
    // A wheel off the ground applies no force and keeps its last spin angle.
    if (!hit) {
        wheel.grounded_ = false;
        wheel.compression_ = 0.0f;
        return;
    }
    // With 0.3 of suspension and a radius of 0.35 the ray is 0.65 long, so a hit at 0.5 means 0.15
    // of compression.
    const float compression = travel - hit->distance;
    // The mount's own motion toward the ground, not the change since the last step: a wheel
    // touching down after a hop would read a huge speed and kick the body up again.
    const glm::vec3 mountVelocity =
        body_->velocity() + glm::cross(body_->angularVelocity(), mount - car.position());
    // Positive while the mount nears the ground, so the damper adds load on the way down and takes
    // it off on the rebound.
    const float compressionSpeed = -glm::dot(mountVelocity, up);
    wheel.grounded_ = true;
    wheel.compression_ = compression;
    // The ground can push but not pull. Spring 30000 at 0.1 with damper 3000 at -1.5 m/s would
    // give -1500 N and draw the car down; it becomes 0.
    const float load = std::max(0.0f, wheel.spring * compression + wheel.damper * compressionSpeed);

    const glm::quat steering = glm::angleAxis(glm::radians(wheel.steerAngle_), up);
    const glm::vec3 forward = steering * car.forward();
    const glm::vec3 right = steering * car.right();
    // Grip and drive act at the height of the body's mass, so they neither roll nor pitch it:
    // a tyre force below the mass would rock the body and feed its own slip back.
    const glm::vec3 level = mount + up * glm::dot(car.position() - mount, up);
    // Includes the body's turning, so front and rear wheels see different slip in a bend.
    const glm::vec3 pointVelocity =
        body_->velocity() + glm::cross(body_->angularVelocity(), level - car.position());
    const float across = glm::dot(pointVelocity, right);
    const float along = glm::dot(pointVelocity, forward);

    // Limits the sideways and lengthwise forces separately; with no load both are 0.
    const float maxForce = friction * load;
    const float grip = tyreGrip * (handbrake > 0.0f ? handbrakeGrip : 1.0f);
    // The force that would end the slide in one step, scaled by grip. A share of 300 kg sliding at
    // 2 m/s with dt 0.02 and grip 0.5 asks for 15000 N, which a maxForce of 4000 cuts to 4000.
    const float side = std::clamp(-across * share / dt * grip, -maxForce, maxForce);
    // Brakes and rolling resistance never push harder than stopping the wheel this step.
    const float stopping = std::abs(along) * share / dt;
    const float resist = std::min(brake + handbrake + rollingResistance * load, stopping);
    const float longitudinal =
        std::clamp(driveForce - std::copysign(resist, along), -maxForce, maxForce);

    // Acts at the mount, away from the centre, so the suspension can roll and pitch the body.
    body_->AddForceAtPosition(up * load, mount);
    body_->AddForceAtPosition(right * side + forward * longitudinal, level);
    // 10 m/s on a radius of 0.35 with dt 0.02 adds about 32.7 degrees. The extra 360 keeps the
    // angle positive when rolling back, as long as one step turns less than a full circle.
    wheel.spin_ = std::fmod(wheel.spin_ + glm::degrees(along / wheel.radius * dt) + 360.0f, 360.0f);
}

bool CarController::RecoverIfStranded(float dt) {
    bool allGrounded = true;
    for (const engine::Ptr<Wheel>& w : wheels)
        if (const Wheel* wheel = w.Get()) allGrounded = allGrounded && wheel->grounded_;
    const engine::Transform& car = transform();
    // The height of the up vector is the cosine of the tilt: 1 level, 0 on its side, -1 on its
    // roof.
    const float uprightness = car.up().y;
    const bool tipped = uprightness < kTippedCos;
    // Measured from the last safe place, which moves along as the car drives downhill on its
    // wheels, so a long descent does not count as a fall.
    const bool fallen = car.position().y < safePosition_.y - fallDepth;
    const bool stuck =
        !allGrounded && uprightness < kLeaningCos && glm::length(body_->velocity()) < kStuckSpeed;
    // The time must be unbroken: one step that is not stranded starts it again from 0.
    strandedFor_ = tipped || fallen || stuck ? strandedFor_ + dt : 0.0f;
    if (recoverDelay <= 0.0f || strandedFor_ < recoverDelay) return false;
    Recover();
    return true;
}

void CarController::RememberSafePlace() {
    // One wheel in the air is enough to keep the old place. A car without wheels never gets here,
    // because FixedUpdate returns first.
    for (const engine::Ptr<Wheel>& w : wheels)
        if (const Wheel* wheel = w.Get(); wheel && !wheel->grounded_) return;
    const engine::Transform& car = transform();
    if (car.up().y < kUprightCos) return;
    safePosition_ = car.position();
    safeForward_ = car.forward();
}

void CarController::Recover() {
    if (!body_) return;
    // Flattened so that a car saved on a slope is put back level. The +Z fallback also serves a
    // place taken by OnEnable, whose tilt is not checked.
    glm::vec3 heading(safeForward_.x, 0.0f, safeForward_.z);
    // Safe places are upright, so their heading is never straight up or down.
    heading = glm::length(heading) > 1e-4f ? glm::normalize(heading) : glm::vec3(0.0f, 0.0f, 1.0f);
    transform().SetPositionAndRotation(safePosition_ + glm::vec3(0.0f, kRecoverLift, 0.0f),
                                       engine::LookRotation(heading));
    // Without clearing both velocities the car would go on falling or tumbling from its new place.
    body_->SetVelocity(glm::vec3(0.0f));
    body_->SetAngularVelocity(glm::vec3(0.0f));
    // Reset here so that a call from outside also gives the car the full delay before the next
    // automatic recovery.
    strandedFor_ = 0.0f;
    ++recoveries_;
    engine::Log::Info("CarController on " + GetName() + " put back on its wheels");
}

void CarController::PlaceVisual(Wheel& wheel) const {
    engine::Transform* visual = wheel.visual.Get();
    if (!visual) return;
    // How far the wheel's centre hangs below the mount: 0.3 of travel with 0.15 of compression
    // leaves 0.15. Compression beyond the travel would go negative, so it is held at 0 below.
    const float drop =
        wheel.grounded_ ? wheel.suspensionDistance - wheel.compression_ : wheel.suspensionDistance;
    visual->SetLocalPosition(glm::vec3(0.0f, -std::max(drop, 0.0f), 0.0f));
    // The right-hand turn applies first: the wheel spins about its own axle, and then the spun
    // wheel is steered. The other order would make the steered axle wobble.
    visual->SetLocalRotation(glm::angleAxis(glm::radians(wheel.steerAngle_), glm::vec3(0, 1, 0)) *
                             glm::angleAxis(glm::radians(wheel.spin_), glm::vec3(1, 0, 0)));
}

}  // namespace trackside::vehicle
