/*
 * Keeps a spring joint and a drawn line in step with a hoist rope. Start finds the line and the
 * joint and sets up both joint and hanging body; after that each frame runs the winch, then the
 * drawing. ropeLength is the shared value: whoever changes it must call UpdateSpring for the joint
 * to follow, as the winch does. The drawing reads the positions of the two ends instead, so it
 * shows where the hook really hangs.
 */
#include "game/construction/RopeControllerSimple.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "game/construction/BezierCurve.h"
#include "game/construction/Quil_Controller.h"

namespace trackside {

TRACKSIDE_TYPE(RopeControllerSimple, engine::Behaviour) {
    using R = RopeControllerSimple;
    t.Field("whatTheRopeIsConnectedTo", &R::whatTheRopeIsConnectedTo)
        .Doc("rope top; its object carries the spring joint")
        .Required();
    t.Field("whatIsHangingFromTheRope", &R::whatIsHangingFromTheRope)
        .Doc("rope bottom (hook block); its object carries the hanging body")
        .Required();
    t.Field("crane", &R::crane)
        .Doc(
            "the crane whose operator winds this rope: the keyboard winch works only while it "
            "is worked; empty: always");
    t.Field("ropeLength", &R::ropeLength).Doc("current rope length, m").Range(0, 200);
    t.Field("minRopeLength", &R::minRopeLength)
        .Doc("shortest rope the keyboard winch gives, m")
        .Range(0, 200);
    t.Field("maxRopeLength", &R::maxRopeLength)
        .Doc("longest rope the keyboard winch gives, m")
        .Range(0, 200);
    t.Field("loadMass", &R::loadMass).Doc("mass given to the hanging body, kg").Range(0.1, 100000);
    t.Field("winchSpeed", &R::winchSpeed).Doc("keyboard winch speed, m/s").Range(0, 50);
    t.Field("ropeWidthForDisplay", &R::ropeWidthForDisplay)
        .Doc("drawn rope width at both ends, m")
        .Range(0, 5);
    t.Method("UpdateSpring", &R::UpdateSpring);
}

namespace {
// A solid steel rope of radius 0.02: cross-section pi x 0.02^2, density 7750.
constexpr float kRopeSection = 0.00125663704f;
constexpr float kRopeDensity = 7750.0f;
constexpr float kGravity = 9.81f;
// The full weight stretches the spring by this much.
constexpr float kStretch = 0.01f;
// Multiplied by the spring value, so the damper grows with the load and the rope length.
constexpr float kDamping = 0.8f;
constexpr int kRopePoints = 11;
}  // namespace

// The joint must be found before UpdateSpring, which returns at once without it. The body's mass
// is set only here, so a later change of loadMass reaches the spring at the next UpdateSpring but
// not the body.
void RopeControllerSimple::Start() {
    lineRenderer = gameObject().GetComponent<engine::LineRenderer>();
    if (engine::Transform* top = whatTheRopeIsConnectedTo.Get())
        springJoint = top->gameObject().GetComponent<engine::SpringJoint>();
    if (!lineRenderer || !springJoint || !whatIsHangingFromTheRope)
        engine::Log::Warning("RopeControllerSimple on " + GetName() +
                             " needs its line and both rope ends (the top with a spring joint); " +
                             "the rope stays as it is");
    allRopeSections.reserve(kRopePoints);
    if (lineRenderer) lineRenderer->positions.reserve(kRopePoints);
    UpdateSpring();
    if (engine::Transform* bottom = whatIsHangingFromTheRope.Get())
        if (auto* body = bottom->gameObject().GetComponent<engine::Rigidbody>())
            body->SetMass(loadMass);
}

void RopeControllerSimple::Update() {
    UpdateWinch();
    DisplayRope();
}

// Stiffness is weight divided by the allowed stretch. At the default 5 m and 100 kg the rope
// weighs about 48.7 kg, so the spring is 148.7 x 9.81 / 0.01, about 145,900, and the damper 0.8 of
// that, about 116,700. A longer rope is heavier and so gets a stiffer spring.
void RopeControllerSimple::UpdateSpring() {
    if (!springJoint) return;
    const float ropeMass = ropeLength * kRopeSection * kRopeDensity;
    const float spring = (loadMass + ropeMass) * kGravity / kStretch;
    springJoint->spring = spring;
    springJoint->damper = kDamping * spring;
    springJoint->maxDistance = ropeLength;
    springJoint->Refresh();
}

void RopeControllerSimple::UpdateWinch() {
    // A rope of no crane in particular winds whenever its keys are held.
    if (const Quil_Controller* operatedBy = crane.Get(); operatedBy && !operatedBy->IsControlled())
        return;
    const engine::Input& in = world().input();
    const float step = winchSpeed * world().time().deltaTime;
    // With both keys held, paying out wins until the rope is at its longest. When neither key can
    // act, the method returns early and the joint is not refreshed.
    if (in.GetKey("O") && ropeLength < maxRopeLength) {
        ropeLength += step;
    } else if (in.GetKey("I") && ropeLength > minRopeLength) {
        ropeLength -= step;
    } else {
        return;
    }
    // A step can pass the bound it was tested against: 19.99 m plus 0.04 gives 20.03, cut back to
    // 20. The minimum must not exceed the maximum, or the clamp is undefined.
    ropeLength = std::clamp(ropeLength, minRopeLength, maxRopeLength);
    UpdateSpring();
}

// The two middle control points bend the line along each end's own up axis, by a tenth of the span
// below the top and half the span above the hook. For upright ends at heights 20 and 10, the
// heights are 20, 19, 15 and 10, a straight line; a tilted hook bends the lower part.
void RopeControllerSimple::DisplayRope() {
    const engine::Transform* top = whatTheRopeIsConnectedTo.Get();
    const engine::Transform* bottom = whatIsHangingFromTheRope.Get();
    if (!lineRenderer || !top || !bottom) return;
    lineRenderer->width = ropeWidthForDisplay;
    const glm::vec3 a = top->position();
    const glm::vec3 d = bottom->position();
    const float length = glm::distance(a, d);
    const glm::vec3 b = a + top->up() * (-0.1f * length);
    const glm::vec3 c = d + bottom->up() * (0.5f * length);
    BezierCurve::GetBezierCurve(a, b, c, d, allRopeSections);
    lineRenderer->positions.assign(allRopeSections.begin(), allRopeSections.end());
}

}  // namespace trackside
