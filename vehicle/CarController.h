#pragma once
// The wheeled-vehicle layer: cars and machines on raycast wheels (CarController, Wheel), the
// player-vehicle registry with its follow camera (PlayerVehicle, CarCamera), trailers, the
// dashboard's gear button and label, and the settings every car of a world shares. The layer
// reads no device input (drivers write the controller's fields), never reads the clock or
// draws random numbers, and allocates nothing per physics step.
//
// A wheeled vehicle on its physics body: each wheel casts a ray to the ground and pushes the
// body with its spring, its grip across the wheel and its drive or brake along it. Input comes
// from any source through the pedal, steering and hand-brake fields, and counts only while
// canControl is set (the player-input switch). Speed and direction are read from the body.
// Off the throttle it slows as a real car does: its tyres roll with resistance, the air holds
// it back and, in gear, the engine brakes. Stranded off its wheels (on its roof or side, stuck
// leaning off some of them, or fallen below where it last stood) for recoverDelay seconds, it
// is put back upright and still where it last stood on all its wheels.
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace trackside::engine {
class Rigidbody;
}

namespace trackside::vehicle {

class Wheel;

class CarController final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(CarController)
  public:
    static constexpr int kReverseGear = -1;
    static constexpr int kNeutralGear = 0;
    static constexpr int kFirstGear = 1;

    // Says once if the object has no body; the car then neither moves nor reports motion.
    void Awake() override;
    // The pose it is enabled in is its last safe place until it stands on all its wheels.
    void OnEnable() override;
    void FixedUpdate() override;

    engine::Rigidbody* body() const { return body_; }
    // km/h along the car's forward, whichever way it rolls.
    float Speed() const;
    // 1 rolling forward, -1 rolling backward, 0 still.
    int Direction() const;
    int currentGear() const { return currentGear_; }
    // Clamped to reverse .. gearCount.
    void SetGear(int gear);
    void ShiftUp();
    void ShiftDown();
    // "R", "N" or the gear's number, as the dashboard shows it.
    std::string_view GearText() const;
    // Degrees the steering wheels are turned now (positive turns right).
    float SteerAngle() const { return steerAngle_; }
    // Upright and still at the last place it stood on all its wheels, now.
    void Recover();
    // Times it was put back, by Recover or by being stranded.
    int recoveries() const { return recoveries_; }

    // Pedals 0..1, steering -1 (left) .. 1 (right).
    float throttleInput = 0.0f;
    float brakeInput = 0.0f;
    float steerInput = 0.0f;
    bool handbrakeInput = false;
    bool canControl = true;

    std::vector<engine::Ptr<Wheel>> wheels;
    // Newtons at full pedal, shared by the driven wheels and by all wheels.
    float engineForce = 6000.0f;
    float brakeForce = 9000.0f;
    float handbrakeForce = 9000.0f;
    // km/h in the top gear and in reverse.
    float maxSpeed = 120.0f;
    float maxReverseSpeed = 20.0f;
    int gearCount = 5;
    // Steering lock at a standstill, and at steerSpeedLimit km/h and above.
    float maxSteerAngle = 35.0f;
    float highSpeedSteerAngle = 8.0f;
    float steerSpeedLimit = 100.0f;
    // Share of the sideways slip the tyres take out per step, and the grip left on wheels held
    // by the hand brake (the rear slides).
    float tyreGrip = 0.5f;
    float handbrakeGrip = 0.3f;
    // Friction coefficient of the tyres: the most a wheel pushes, as a share of its load.
    float friction = 1.2f;
    // Share of a wheel's load its rolling costs (0.015 for car tyres on asphalt).
    float rollingResistance = 0.015f;
    // Drag coefficient times frontal area, m² (a saloon: 0.32 × 2.2).
    float dragArea = 0.7f;
    // Off the throttle in gear, the engine holds back with this share of engineForce at the
    // gear's top speed, less at lower revs.
    float engineBraking = 0.06f;
    // Seconds stranded before the car is put back (0 never), and how far below its last safe
    // place it counts as fallen, metres.
    float recoverDelay = 2.5f;
    float fallDepth = 2.0f;

  private:
    // Signed m/s along the car's forward.
    float ForwardSpeed() const;
    float TopSpeed(int gear) const;
    void ChooseGear(float throttle, float brake, float speed, bool still);
    void DriveWheel(Wheel& wheel, float driveForce, float brake, float handbrake, float share,
                    float dt);
    void PlaceVisual(Wheel& wheel) const;
    // Counts the time stranded; true when it put the car back this step.
    bool RecoverIfStranded(float dt);
    // The pose the wheels' rays have just found standing on all its wheels, upright.
    void RememberSafePlace();

    engine::Rigidbody* body_ = nullptr;
    int currentGear_ = kFirstGear;
    float steerAngle_ = 0.0f;
    glm::vec3 safePosition_{0.0f};
    glm::vec3 safeForward_{0.0f, 0.0f, 1.0f};
    float strandedFor_ = 0.0f;
    int recoveries_ = 0;
};

}  // namespace trackside::vehicle
