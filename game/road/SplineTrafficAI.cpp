/*
 * Steers a traffic vehicle by adjusting its spline follower, which does the actual moving.
 * FixedUpdate casts the look-ahead rays and leaves the answer in hitAtleastOnce; Update turns that
 * flag into braking or speeding up towards originalSpeed, the speed read in Start. A hit by the
 * player sets recentCollision, which suspends this speed control until the delayed ResetIntensity
 * clears it. Separately, the follower's node events reach OnNode, which picks a connection and
 * lets SwitchSpline carry the vehicle over to it.
 */
#include "game/road/SplineTrafficAI.h"

#include <glm/geometric.hpp>
#include <random>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/graphics/LensFlare.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/road/TrafficLookAhead.h"
#include "game/road/TweenLensFlare.h"
#include "spline/SplineComponent.h"
#include "spline/SplineFollowerComponent.h"
#include "spline/SplineNodeComponent.h"

namespace trackside {

TRACKSIDE_TYPE(SplineTrafficAI, engine::Behaviour) {
    t.Field("carWheels", &SplineTrafficAI::carWheels).Doc("wheel meshes spun by the distance");
    t.Field("multiple", &SplineTrafficAI::multiple)
        .Doc("wheel degrees per metre travelled, per local axis");
    t.Field("rayPoints", &SplineTrafficAI::rayPoints)
        .Doc("look-ahead ray origins; each ray runs along its point's forward");
    t.Field("splineFollower", &SplineTrafficAI::splineFollower)
        .Doc("the follower that moves this vehicle; empty: the one on this object");
    t.Field("useJunctions", &SplineTrafficAI::useJunctions)
        .Doc("take a random way at junction nodes");
    t.Field("toDetect", &SplineTrafficAI::toDetect).Doc("layer mask of obstacles (bit n: layer n)");
    t.Field("detectDistance", &SplineTrafficAI::detectDistance).Doc("ray length, m").Range(0, 100);
    t.Field("reductionSpeed", &SplineTrafficAI::reductionSpeed)
        .Doc("m/s taken off per 1/60 s while an obstacle is seen")
        .Range(0, 10);
    t.Field("increaseSpeed", &SplineTrafficAI::increaseSpeed)
        .Doc("m/s added per 1/60 s while clear and below the cruising speed")
        .Range(0, 10);
    t.Field("trafficLightDetect", &SplineTrafficAI::trafficLightDetect)
        .Doc("set for 10 s after entering a light check zone");
    t.Field("_headLightOn", &SplineTrafficAI::_headLightOn).Doc("headlights on all the time");
    t.Field("rightIndicatorFront", &SplineTrafficAI::rightIndicatorFront);
    t.Field("rightIndicatorBack", &SplineTrafficAI::rightIndicatorBack);
    t.Field("leftIndicatorFront", &SplineTrafficAI::leftIndicatorFront);
    t.Field("leftIndicatorBack", &SplineTrafficAI::leftIndicatorBack);
    t.Field("brakeLightsRight", &SplineTrafficAI::brakeLightsRight).Doc("lit while enabled");
    t.Field("brakeLightLeft", &SplineTrafficAI::brakeLightLeft).Doc("lit while enabled");
    t.Field("headLights", &SplineTrafficAI::headLights).Doc("headlight group, lit while active");
    t.Method("LeftIndicator", &SplineTrafficAI::LeftIndicator);
    t.Method("RightIndicator", &SplineTrafficAI::RightIndicator);
    t.Method("ResetIndicators", &SplineTrafficAI::ResetIndicators);
    t.Method("BrakeLightsOn", &SplineTrafficAI::BrakeLightsOn);
    t.Method("BrakeLightsOff", &SplineTrafficAI::BrakeLightsOff);
    t.Method("CloseTrafficLightDetect", &SplineTrafficAI::CloseTrafficLightDetect);
    t.Method("ResetIntensity", &SplineTrafficAI::ResetIntensity);
}

namespace {

// Gives an empty pointer both when the child is missing and when it lacks the component, so a
// vehicle without some lamp is accepted and the users of these fields test for null.
template <class T>
engine::Ptr<T> ComponentOfChild(engine::Transform& root, const char* name) {
    engine::Transform* child = root.Find(name);
    return child ? engine::Ptr<T>(child->gameObject().GetComponent<T>()) : engine::Ptr<T>();
}

// Ray points sit this high over the vehicle's origin and the side ones turn this far out.
constexpr float kRayHeight = 0.5f;
// Degrees. With the default detectDistance of 10 m a side ray ends about 0.87 m off the centre
// line (10 * sin 5).
constexpr float kSideRayYaw = 5.0f;

}  // namespace

// The follower has to be found here because OnEnable subscribes to it and Start reads its speed.
void SplineTrafficAI::Awake() {
    if (!splineFollower)
        splineFollower = gameObject().GetComponent<spline::SplineFollowerComponent>();
    body_ = gameObject().GetComponent<engine::Rigidbody>();
    FillFromChildren();
    if (!splineFollower)
        engine::Log::Warning("SplineTrafficAI on " + GetName() +
                             " has no splineFollower; the vehicle keeps its speed");
}

// Fills just the fields left empty, so whatever was assigned beforehand wins over the child of the
// expected name.
void SplineTrafficAI::FillFromChildren() {
    engine::Transform& root = transform();
    if (carWheels.empty()) {
        engine::Transform* wheels[] = {root.Find("Wheel_Front_L"), root.Find("Wheel_Front_R"),
                                       root.Find("Wheel_Rear_L"), root.Find("Wheel_Rear_R")};
        // Four wheels or none: with one child missing the list stays empty and no wheel is spun.
        if (wheels[0] && wheels[1] && wheels[2] && wheels[3])
            for (engine::Transform* w : wheels) carWheels.emplace_back(w);
    }
    if (rayPoints.empty()) {
        const char* names[] = {"RaycastPoint_Center(Clone)", "RaycastPoint_Right(Clone)",
                               "RaycastPoint_Left(Clone)"};
        const float yaws[] = {0.0f, kSideRayYaw, -kSideRayYaw};
        for (int i = 0; i < 3; ++i) {
            engine::Transform* point = root.Find(names[i]);
            // A child of that name is used as it stands, with its own place and angle. Just a
            // missing one is created, over the vehicle's origin and turned 0, 5 or -5 degrees.
            if (!point) {
                point = &world().CreateObject(names[i], &root).transform();
                point->SetLocalPosition(glm::vec3(0.0f, kRayHeight, 0.0f));
                point->SetLocalEulerAngles(glm::vec3(0.0f, yaws[i], 0.0f));
            }
            rayPoints.emplace_back(point);
        }
    }
    if (!rightIndicatorFront)
        rightIndicatorFront = ComponentOfChild<TweenLensFlare>(root, "RightIndicatorFront");
    if (!leftIndicatorFront)
        leftIndicatorFront = ComponentOfChild<TweenLensFlare>(root, "LeftIndicatorFront");
    if (!rightIndicatorBack)
        rightIndicatorBack = ComponentOfChild<TweenLensFlare>(root, "RightIndicatorBack");
    if (!leftIndicatorBack)
        leftIndicatorBack = ComponentOfChild<TweenLensFlare>(root, "LeftIndicatorBack");
    if (!headLights)
        if (engine::Transform* group = root.Find("HeadLights")) headLights = &group->gameObject();
    if (!brakeLightsRight)
        brakeLightsRight = ComponentOfChild<engine::LensFlare>(root, "BrakeLightRight");
    if (!brakeLightLeft)
        brakeLightLeft = ComponentOfChild<engine::LensFlare>(root, "BrakeLightLeft");
}

void SplineTrafficAI::OnEnable() {
    spline::SplineFollowerComponent* follower = splineFollower.Get();
    // useJunctions is read at this moment, so changing it on an enabled vehicle has no effect
    // until it is enabled again.
    if (!useJunctions || !follower) return;
    nodeListener_ = follower->nodesPassed().AddListener([this](auto passed) { OnNode(passed); });
}

void SplineTrafficAI::OnDisable() {
    // Zero means no subscription. The test is on the handle and not on useJunctions, so a listener
    // is still removed if that flag was cleared meanwhile. The listener captures this and must not
    // outlive the component.
    if (nodeListener_ == 0) return;
    if (spline::SplineFollowerComponent* follower = splineFollower.Get())
        follower->nodesPassed().RemoveListener(nodeListener_);
    nodeListener_ = 0;
}

void SplineTrafficAI::Start() {
    // The follower's speed at this point becomes the cruising speed that Update returns to, so it
    // has to be set before Start runs.
    if (const spline::SplineFollowerComponent* follower = splineFollower.Get())
        originalSpeed = follower->Speed();
    if (!_headLightOn)
        if (engine::GameObject* lights = headLights.Get()) lights->SetActive(false);
    ResetIndicators();
    BrakeLightsOff();
}

void SplineTrafficAI::FixedUpdate() {
    // toDetect is a signed field used as a bit mask. The cast keeps its bits, so -1 selects all 32
    // layers.
    hitAtleastOnce = TrafficLookAhead::SeesObstacle(rayPoints, detectDistance,
                                                    static_cast<uint32_t>(toDetect), body_);
}

void SplineTrafficAI::Update() {
    // Comes before the early return so that the wheels are still handled after a collision or
    // without a follower.
    TrafficLookAhead::SpinWheels(carWheels, transform().position(), lastPosition, multiple);
    spline::SplineFollowerComponent* follower = splineFollower.Get();
    if (recentCollision || !follower) return;
    const float dt = world().time().deltaTime;
    const engine::LensFlare* rightLamp = brakeLightsRight.Get();
    // The right lamp stands for both: its state tells whether the lamps need switching, which
    // saves setting them again every frame.
    const bool lampLit = rightLamp && rightLamp->enabled();
    if (hitAtleastOnce) {
        // Step scales the per-1/60 s amount to the frame time: the default 0.15 takes off about 9
        // m/s in a second of braking, whatever the frame rate.
        follower->SetSpeed(follower->Speed() - TrafficLookAhead::Step(reductionSpeed, dt));
        if (!lampLit) BrakeLightsOn();
    } else if (follower->Speed() < originalSpeed) {
        follower->SetSpeed(follower->Speed() + TrafficLookAhead::Step(increaseSpeed, dt));
        if (lampLit) BrakeLightsOff();
    }
}

void SplineTrafficAI::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("trafficLightAICheck")) return;
    trafficLightDetect = true;
    // The method is named by a string, so renaming it means changing this text and its entry in
    // the type table too.
    Invoke("CloseTrafficLightDetect", kLightCheckTime);
}

void SplineTrafficAI::CloseTrafficLightDetect() {
    trafficLightDetect = false;
}

void SplineTrafficAI::OnCollisionEnter(const engine::Collision& collision) {
    // While recentCollision is set further contacts are ignored, so a car that keeps bumping the
    // vehicle neither restarts the stop nor queues a second ResetIntensity.
    if (recentCollision || !collision.gameObject || !collision.gameObject->CompareTag("Player"))
        return;
    recentCollision = true;
    if (engine::GameObject* lights = headLights.Get()) lights->SetActive(true);
    if (spline::SplineFollowerComponent* follower = splineFollower.Get()) follower->SetSpeed(0.0f);
    Invoke("ResetIntensity", kCollisionStopTime);
}

// Ends the stop without restoring the speed: once recentCollision is false, Update builds it up
// from zero step by step, or keeps braking if the rays still see something. Headlights go out
// unless _headLightOn keeps them lit.
void SplineTrafficAI::ResetIntensity() {
    if (!_headLightOn)
        if (engine::GameObject* lights = headLights.Get()) lights->SetActive(false);
    BrakeLightsOff();
    ResetIndicators();
    recentCollision = false;
}

// Each side's lamps start blinking; the other side's are left as they are.
void SplineTrafficAI::LeftIndicator() {
    for (TweenLensFlare* lamp : {leftIndicatorFront.Get(), leftIndicatorBack.Get()})
        if (lamp) lamp->SetEnabled(true);
}

void SplineTrafficAI::RightIndicator() {
    for (TweenLensFlare* lamp : {rightIndicatorFront.Get(), rightIndicatorBack.Get()})
        if (lamp) lamp->SetEnabled(true);
}

// Clears both sides. Since LeftIndicator and RightIndicator leave the opposite lamps alone, call
// this first when changing from one side to the other.
void SplineTrafficAI::ResetIndicators() {
    for (TweenLensFlare* lamp : {leftIndicatorFront.Get(), leftIndicatorBack.Get(),
                                 rightIndicatorFront.Get(), rightIndicatorBack.Get()})
        if (lamp) lamp->SetEnabled(false);
}

void SplineTrafficAI::SetBrakeLights(bool on) {
    for (engine::LensFlare* lamp : {brakeLightsRight.Get(), brakeLightLeft.Get()})
        if (lamp) lamp->SetEnabled(on);
}

void SplineTrafficAI::BrakeLightsOn() {
    SetBrakeLights(true);
}

void SplineTrafficAI::BrakeLightsOff() {
    SetBrakeLights(false);
}

void SplineTrafficAI::OnNode(std::span<const spline::SplineNodeLink> passed) {
    if (passed.empty()) return;
    // When several nodes were passed in one go, just the first one reported is acted on.
    const spline::SplineNodeLink& link = passed.front();
    engine::Log::Info("Reached node " + link.node->Name() + " connected at point " +
                      std::to_string(link.pointIndex));
    spline::SplineNodeComponent* node = spline::SplineNodeComponent::Of(link.node);
    spline::SplineFollowerComponent* follower = splineFollower.Get();
    if (!node || !follower) return;
    const auto connections = node->Connections();
    // A node with a single connection offers no other road, so the vehicle simply carries on.
    if (connections.size() <= 1) return;
    // Looks for the connection the vehicle came in by, matching both spline and point because one
    // spline may meet the node at more than one point.
    size_t arrival = 0;
    for (size_t i = 0; i < connections.size(); ++i)
        if (connections[i].spline.Get() == follower->CurrentSpline() &&
            connections[i].pointIndex == link.pointIndex) {
            arrival = i;
            break;
        }
    // The range includes both ends, so the road the vehicle is already on is as likely as each
    // other one.
    size_t way = std::uniform_int_distribution<size_t>(0, connections.size() - 1)(world().Random());
    const double percent = follower->Percent();
    // Staying on the same road is refused in the first or last 5 percent of the spline, where it
    // may run out. The next connection is taken instead: with 3 connections and arrival 2, way
    // becomes (2 + 1) % 3 = 0.
    if (way == arrival && (percent > 1.0 - kSplineEndShare || percent < kSplineEndShare))
        way = (way + 1) % connections.size();
    SwitchSpline(connections[arrival], connections[way]);
}

// Keeps the distance already driven past the node: a vehicle 0.4 m beyond it on the old road is
// placed 0.4 m beyond it on the new one. If any spline is gone, it stays on its current road.
void SplineTrafficAI::SwitchSpline(const spline::SplineNodeConnection& from,
                                   const spline::SplineNodeConnection& to) {
    spline::SplineFollowerComponent* follower = splineFollower.Get();
    spline::SplineComponent* fromSpline = from.spline.Get();
    spline::SplineComponent* toSpline = to.spline.Get();
    if (!follower || !fromSpline || !toSpline) return;
    const spline::Spline& oldRoad = fromSpline->GetSpline();
    const double fromPoint = oldRoad.PercentOfPoint(from.pointIndex);
    // Must be measured before SetSpline, while the follower's percent still refers to the old
    // road. That percent is in the follower's clipped range and the spline works in unclipped
    // ones, hence the conversion.
    const double overshoot =
        oldRoad.Length(fromPoint, follower->UnclipPercent(follower->Percent()));
    const glm::vec3 oldForward = oldRoad.Evaluate(fromPoint).forward;

    follower->SetSpline(toSpline);
    const spline::Spline& newRoad = toSpline->GetSpline();
    const double toPoint = newRoad.PercentOfPoint(to.pointIndex);
    // A negative dot product means that the two forward directions at the node are more than 90
    // degrees apart. An offset of (2, 0) then becomes (-2, 0) and the direction is reversed, so
    // the vehicle keeps its heading and its side.
    if (glm::dot(oldForward, newRoad.Evaluate(toPoint).forward) < 0.0f) {
        // The new road runs the other way: the lane on this side is on its other side.
        const glm::vec2 offset = follower->motionOffset;
        follower->SetMotionOffset(glm::vec2(-offset.x, offset.y));
        follower->SetDirection(spline::Reversed(follower->Direction()));
    }
    const double start = follower->UnclipPercent(follower->ClipPercent(toPoint));
    // Uses the follower's direction after the possible reversal above; with the old one the
    // overshoot would be laid off on the wrong side of the node.
    const double reached = newRoad.Travel(start, overshoot, follower->Direction()).percent;
    follower->SetPercent(follower->ClipPercent(reached));
}

}  // namespace trackside
