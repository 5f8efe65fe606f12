/*
 * Builds small scenes of boxes, spheres, characters and joints, advances them in fixed steps and
 * checks poses, velocities, ray hits and the enter and exit events. The fixture's Run copies the
 * events of each step into one growing list, which tests search with Between and clear between
 * phases. Expected numbers follow from the geometry and from gravity of 9.81 m/s², so moving a
 * shape means working them out again. Tests that compare separate runs or setups make their own
 * PhysicsWorld so that no state is shared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace trackside::engine {
namespace {

// In seconds, so 50 steps are one second; the step counts passed to Run are chosen by this.
constexpr float kStep = 0.02f;

// A copy of one event that can still be read after later steps have replaced the world's own list.
struct Recorded {
    PhysicsEvent event;
    std::vector<ContactPoint> contacts;
    // The first step a fixture runs is number 1, and the count goes on across calls of Run.
    int step = 0;
};

class PhysicsWorldTest : public ::testing::Test {
  protected:
    // Can be called again and again: events pile up until the test clears the list, while the step
    // count is never reset.
    void Run(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(kStep);
            ++steps;
            for (const PhysicsEvent& e : world.Events()) {
                // Asked for right after the step that produced the event, and copied before the
                // next one runs.
                auto contacts = world.Contacts(e);
                events.push_back({e, {contacts.begin(), contacts.end()}, steps});
            }
        }
    }

    // Half extents are measured from the centre, so {5, 0.5, 5} is a box of 10 by 1 by 10. With a
    // body the position is an offset from that body's pose; without one it is a place in the
    // world.
    ColliderId Box(glm::vec3 position, glm::vec3 halfExtents, bool trigger = false, int layer = 0,
                   BodyId body = {}) {
        ColliderDesc d;
        d.shape.halfExtents = halfExtents;
        d.pose.position = position;
        d.isTrigger = trigger;
        d.layer = layer;
        d.body = body;
        // Owners are numbered from 100 in the order of creation, with one counter for boxes and
        // spheres. Tests expect exact owner numbers, so adding a collider earlier in such a test
        // shifts them.
        d.owner = 100 + nextOwner++;
        return world.AddCollider(d);
    }

    ColliderId Sphere(glm::vec3 position, float radius, BodyId body = {}) {
        ColliderDesc d;
        d.shape.type = ColliderShape::Sphere;
        d.shape.radius = radius;
        d.pose.position = position;
        d.body = body;
        d.owner = 100 + nextOwner++;
        return world.AddCollider(d);
    }

    // Makes a body without shape; it falls but touches nothing until a collider is attached to it.
    BodyId Body(glm::vec3 position, bool kinematic = false, float mass = 1.0f) {
        BodyDesc d;
        d.pose.position = position;
        d.isKinematic = kinematic;
        d.mass = mass;
        return world.AddBody(d);
    }

    // Events of one type between the two colliders, in either order.
    std::vector<Recorded> Between(PhysicsEventType type, ColliderId x, ColliderId y) const {
        std::vector<Recorded> found;
        for (const Recorded& r : events) {
            if (r.event.type == type &&
                ((r.event.a == x && r.event.b == y) || (r.event.a == y && r.event.b == x))) {
                found.push_back(r);
            }
        }
        return found;
    }

    PhysicsWorld world;
    std::vector<Recorded> events;
    int steps = 0;
    int nextOwner = 0;
};

TEST_F(PhysicsWorldTest, SphereFallingOntoBoxRestsOnItWithOneContactEnterOnTheTopFace) {
    const ColliderId ground = Box({0, 0, 0}, {5, 0.5f, 5});
    const BodyId ball = Body({0, 3, 0});
    const ColliderId sphere = Sphere({0, 0, 0}, 0.5f, ball);

    // Three seconds, while the fall of 2 m takes about 0.64 s, so the ball has time to come to
    // rest.
    Run(150);

    const Pose rest = world.GetBodyPose(ball);
    // The ground's top is at 0.5 and the ball's radius is 0.5, so its centre rests at 1.0.
    EXPECT_NEAR(rest.position.y, 1.0f, 0.02f);
    EXPECT_NEAR(glm::length(world.GetVelocity(ball)), 0.0f, 0.05f);
    // One event for the whole run: resting contact must neither repeat the enter nor flicker into
    // an exit.
    ASSERT_EQ(events.size(), 1u);
    const Recorded& enter = events[0];
    EXPECT_EQ(enter.event.type, PhysicsEventType::CollisionEnter);
    EXPECT_EQ(enter.event.a, ground);
    EXPECT_EQ(enter.event.b, sphere);
    EXPECT_EQ(enter.event.ownerA, 100u);
    EXPECT_EQ(enter.event.ownerB, 101u);
    // About 6.3 m/s after falling 2 m; a (the ground) moves up relative to the ball.
    EXPECT_GT(enter.event.relativeVelocity.y, 5.5f);
    ASSERT_FALSE(enter.contacts.empty());
    for (const ContactPoint& p : enter.contacts) {
        // The contact lies on the ground's top face, straight below the ball's centre.
        EXPECT_NEAR(p.point.y, 0.5f, 0.05f);
        EXPECT_NEAR(p.point.x, 0.0f, 0.05f);
        EXPECT_NEAR(p.point.z, 0.0f, 0.05f);
        EXPECT_NEAR(p.normal.y, -1.0f, 0.01f);  // from b (the ball) toward a (the ground)
    }
}

struct MoverCase {
    // Becomes part of the test name, so it must be unique and made of letters, digits or
    // underscores.
    std::string name;
    // Builds the scene; returns the pair expected to meet and a step that moves the mover to x.
    std::function<void(PhysicsWorld&, ColliderId& trigger, ColliderId& mover,
                       std::function<void(float x)>& moveTo)>
        build;
};

class TriggerMoverTest : public PhysicsWorldTest,
                         public ::testing::WithParamInterface<MoverCase> {};

// Moves from x = -6 to 6 in strides of 0.1 with one step after each, so the overlap with the
// trigger at the origin begins and ends once. Each way of moving has to give the same two events.
TEST_P(TriggerMoverTest, ReportsOneEnterAndOneExitWhenMovedThrough) {
    ColliderId trigger, mover;
    std::function<void(float)> moveTo;
    GetParam().build(world, trigger, mover, moveTo);

    for (float x = -6.0f; x <= 6.0f; x += 0.1f) {
        moveTo(x);
        Run(1);
    }

    const auto enters = Between(PhysicsEventType::TriggerEnter, trigger, mover);
    const auto exits = Between(PhysicsEventType::TriggerExit, trigger, mover);
    ASSERT_EQ(enters.size(), 1u);
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_LT(enters[0].step, exits[0].step);
    // Counts the whole list, so a collision event, or an event for some other pair, fails the test
    // too.
    EXPECT_EQ(events.size(), 2u);
}

// Stands outside the fixture because the case builders below are plain lambdas that get just the
// world. Size and owner keep their defaults, and with a body the position is relative to it.
ColliderId AddBox(PhysicsWorld& w, glm::vec3 position, bool trigger, BodyId body = {}) {
    ColliderDesc d;
    d.pose.position = position;
    d.isTrigger = trigger;
    d.body = body;
    return w.AddCollider(d);
}

// Five ways to carry a collider through a trigger, or a trigger over a collider. Each builder
// starts the moving part at x = -6, and the moveTo functions that capture the world hold a
// reference, so they must not outlive it.
INSTANTIATE_TEST_SUITE_P(
    Movers, TriggerMoverTest,
    ::testing::Values(
        MoverCase{"KinematicBodyByPose",
                  [](PhysicsWorld& w, ColliderId& trigger, ColliderId& mover, auto& moveTo) {
                      trigger = AddBox(w, {0, 0, 0}, true);
                      BodyDesc b;
                      b.isKinematic = true;
                      b.pose.position = {-6, 0, 0};
                      const BodyId body = w.AddBody(b);
                      mover = AddBox(w, {0, 0, 0}, false, body);
                      moveTo = [&w, body](float x) { w.SetBodyPose(body, {{x, 0, 0}}); };
                  }},
        MoverCase{"StaticColliderByPose",
                  [](PhysicsWorld& w, ColliderId& trigger, ColliderId& mover, auto& moveTo) {
                      trigger = AddBox(w, {0, 0, 0}, true);
                      const ColliderId box = AddBox(w, {-6, 0, 0}, false);
                      mover = box;
                      // There is no body here: the collider's own pose is changed, and overlaps
                      // must still be noticed.
                      moveTo = [&w, box](float x) { w.SetColliderPose(box, {{x, 0, 0}}); };
                  }},
        MoverCase{"TriggerOnKinematicBodyOverStaticCollider",
                  [](PhysicsWorld& w, ColliderId& trigger, ColliderId& mover, auto& moveTo) {
                      mover = AddBox(w, {0, 0, 0}, false);
                      BodyDesc b;
                      b.isKinematic = true;
                      b.pose.position = {-6, 0, 0};
                      const BodyId body = w.AddBody(b);
                      // The roles are swapped: the trigger rides on the body, and the collider
                      // called mover stands still.
                      trigger = AddBox(w, {0, 0, 0}, true, body);
                      moveTo = [&w, body](float x) { w.SetBodyPose(body, {{x, 0, 0}}); };
                  }},
        MoverCase{"DynamicBodyByVelocity",
                  [](PhysicsWorld& w, ColliderId& trigger, ColliderId& mover, auto& moveTo) {
                      trigger = AddBox(w, {0, 0, 0}, true);
                      BodyDesc b;
                      // With gravity on, the body would drop away before reaching the trigger.
                      b.useGravity = false;
                      b.pose.position = {-6, 0, 0};
                      const BodyId body = w.AddBody(b);
                      mover = AddBox(w, {0, 0, 0}, false, body);
                      w.SetVelocity(body, {5, 0, 0});  // 0.1 per step, as the others
                      // The velocity does the moving, so the position asked for is ignored and
                      // each call just lets the next step run.
                      moveTo = [](float) {};
                  }},
        MoverCase{"CharacterByMove",
                  [](PhysicsWorld& w, ColliderId& trigger, ColliderId& mover, auto& moveTo) {
                      trigger = AddBox(w, {0, 0, 0}, true);
                      CharacterDesc c;
                      c.position = {-6, 0, 0};
                      const ColliderId character = w.AddCharacter(c);
                      mover = character;
                      // Move takes a displacement, so the lambda remembers the last x and passes
                      // the difference. It starts at -6, which makes the first call a move of
                      // zero, and it has to be mutable to keep last between calls.
                      moveTo = [&w, character, last = -6.0f](float x) mutable {
                          w.Move(character, {x - last, 0, 0});
                          last = x;
                      };
                  }}),
    [](const auto& info) { return info.param.name; });

TEST_F(PhysicsWorldTest, TwoCollidersInATriggerEnterTwiceAndLeaveWhenDisabledOrRemoved) {
    // Reaches from -2 to 2 on each axis, so both spheres lie inside from the start and nothing has
    // to move.
    const ColliderId trigger = Box({0, 0, 0}, {2, 2, 2}, true);
    const ColliderId first = Sphere({-1, 0, 0}, 0.5f);
    const ColliderId second = Sphere({1, 0, 0}, 0.5f);

    Run(3);
    EXPECT_EQ(Between(PhysicsEventType::TriggerEnter, trigger, first).size(), 1u);
    EXPECT_EQ(Between(PhysicsEventType::TriggerEnter, trigger, second).size(), 1u);
    EXPECT_EQ(events.size(), 2u);

    events.clear();
    world.SetColliderEnabled(second, false);
    // The steps between disabling and enabling matter: overlaps are compared from step to step, so
    // the world needs one in which the collider is absent to report the exit.
    Run(2);
    world.SetColliderEnabled(second, true);
    Run(2);
    EXPECT_EQ(Between(PhysicsEventType::TriggerExit, trigger, second).size(), 1u);
    EXPECT_EQ(Between(PhysicsEventType::TriggerEnter, trigger, second).size(), 1u);
    EXPECT_EQ(events.size(), 2u);

    events.clear();
    // The exit is reported by a later step, when the collider no longer exists, so the event
    // itself has to carry its id and owner.
    world.RemoveCollider(first);
    Run(3);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].event.type, PhysicsEventType::TriggerExit);
    EXPECT_EQ(events[0].event.b, first);
    EXPECT_EQ(events[0].event.ownerB, 101u);  // still names the removed collider's owner
}

TEST_F(PhysicsWorldTest, ResizedCollidersTouchWhatTheyNowReach) {
    const BodyId platform = Body({0, 0, 0}, true);
    const ColliderId deck = Box({0, 0, 0}, {5, 0.5f, 5}, false, 0, platform);
    // The deck's top and the crate's underside both lie at 0.5, so the two touch from the
    // beginning.
    const BodyId crate = Body({0, 1.0f, 0});
    const ColliderId crateBox = Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}, false, 0, crate);
    // Spans 3.5 to 4.5 in height, clear of the crate, whose top is at 1.5.
    const ColliderId zone = Box({0, 4, 0}, {0.5f, 0.5f, 0.5f}, true);
    Run(10);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Between(PhysicsEventType::CollisionEnter, deck, crateBox).size(), 1u);

    events.clear();
    // The underside drops from 0.5 to 0, half a unit into the deck, so the crate has to be pushed
    // up until its centre is at 0.5 + 1 = 1.5.
    world.SetColliderShape(crateBox, {.halfExtents = {1, 1, 1}});
    // Now reaches from 0 to 8 in height, which takes in the crate and the top half of the deck.
    world.SetColliderShape(zone, {.halfExtents = {4, 4, 4}});
    Run(50);
    EXPECT_NEAR(world.GetBodyPose(crate).position.y, 1.5f, 0.02f);
    EXPECT_EQ(Between(PhysicsEventType::TriggerEnter, zone, crateBox).size(), 1u);
    EXPECT_EQ(Between(PhysicsEventType::TriggerEnter, zone, deck).size(), 1u);
    EXPECT_EQ(events.size(), 2u);  // the crate never left the deck
}

TEST_F(PhysicsWorldTest, IgnoredPairsNeitherCollideNorReport) {
    const ColliderId ground = Box({0, 0, 0}, {5, 0.5f, 5});
    const BodyId ball = Body({0, 2, 0});
    const ColliderId sphere = Sphere({0, 0, 0}, 0.5f, ball);
    world.IgnoreCollision(ground, sphere);
    const ColliderId trigger = Box({10, 0, 0}, {1, 1, 1}, true);
    const ColliderId inside = Sphere({10, 0, 0}, 0.5f);
    world.IgnoreCollision(trigger, inside);
    // A body whose lower collider ignores the ground lands flat on its other one.
    const BodyId pair = Body({3, 2, 0});
    const ColliderId block = Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}, false, 0, pair);
    // Its lowest point is 0.8 below the body's centre and the block's is 0.5, so the foot would
    // land first and tip the body if it did not ignore the ground. At x = 4.5 it is still above
    // the ground, which ends at 5.
    const ColliderId foot = Sphere({1.5f, -0.6f, 0}, 0.2f, pair);
    world.IgnoreCollision(foot, ground);

    Run(60);
    // Free fall for 1.2 s covers about 7 m, so from a height of 2 the ball is far below the ground
    // by now.
    EXPECT_LT(world.GetBodyPose(ball).position.y, -2.0f);
    EXPECT_NEAR(world.GetBodyPose(pair).position.y, 1.0f, 0.02f);
    // A w of 1 means no rotation: the body landed flat.
    EXPECT_NEAR(world.GetBodyPose(pair).rotation.w, 1.0f, 1e-3f);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Between(PhysicsEventType::CollisionEnter, block, ground).size(), 1u);

    events.clear();
    // The sphere has been inside the trigger all along, so lifting the rule must report an enter
    // without any movement, and setting it again must report an exit.
    world.IgnoreCollision(trigger, inside, false);
    Run(1);
    EXPECT_EQ(Between(PhysicsEventType::TriggerEnter, trigger, inside).size(), 1u);
    world.IgnoreCollision(trigger, inside);
    Run(1);
    EXPECT_EQ(Between(PhysicsEventType::TriggerExit, trigger, inside).size(), 1u);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(PhysicsWorldTest, RaycastReturnsTheNearestHitOnTheMaskedLayers) {
    const ColliderId near = Box({0, 0, 5}, {1, 1, 0.5f}, false, 1);
    const BodyId platform = Body({0, 0, 10}, true);
    // Comes before the far box on the same body, so a query that looked at the body's first
    // collider instead of the one hit would give the wrong id or layer.
    Box({0, 5, 0}, {1, 1, 1}, false, 3, platform);  // a child off the ray
    const ColliderId far = Box({0, 0, 0}, {1, 1, 0.5f}, false, 2, platform);
    const ColliderId zone = Box({0, 0, 2}, {1, 1, 0.5f}, true, 1);

    struct Case {
        uint32_t mask;
        QueryTriggers triggers;
        float maxDistance;
        // An empty id means that no hit is expected.
        ColliderId expected;
        float distance;
    };
    // Front faces lie at 1.5 for the zone, 4.5 for the near box and 9.5 for the far one. Ignoring
    // triggers skips the zone, a mask of layer 2 leaves the far box, layer 3 is off the ray, and a
    // limit of 4 ends short of 4.5.
    const Case cases[] = {
        {kAllLayers, QueryTriggers::Hit, 100, zone, 1.5f},
        {kAllLayers, QueryTriggers::Ignore, 100, near, 4.5f},
        {1u << 2, QueryTriggers::Hit, 100, far, 9.5f},
        {1u << 3, QueryTriggers::Hit, 100, {}, 0},
        {kAllLayers, QueryTriggers::Ignore, 4, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << c.mask << " max " << c.maxDistance);
        // The direction has length 2 on purpose: distances must come back in world units, not as
        // multiples of the direction.
        const auto hit = world.Raycast({0, 0, 0}, {0, 0, 2}, c.maxDistance, c.mask, c.triggers);
        ASSERT_EQ(hit.has_value(), static_cast<bool>(c.expected));
        if (!hit) continue;
        EXPECT_EQ(hit->collider, c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit->point.z, c.distance, 1e-3f);
        EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
    }
}

TEST_F(PhysicsWorldTest, RopeSpringLetsASlackLoadFallAndHoldsItNearTheMaximumDistance) {
    // A crane's rope: the full weight stretches it by 1 cm.
    const float mass = 110.0f;
    SpringSettings rope;
    rope.spring = mass * 9.81f / 0.01f;
    // Scales with the spring, so a changed mass or stretch keeps the same ratio between the two.
    rope.damper = 0.8f * rope.spring;
    rope.maxDistance = 5.0f;
    // Both variants put the upper end at y = 10, directly or as the body's 9 plus an anchor of 1,
    // so one set of expectations serves them.
    for (const bool toBody : {false, true}) {
        SCOPED_TRACE(toBody ? "anchored to a kinematic body" : "anchored in the world");
        PhysicsWorld w;
        const BodyId load = [&] {
            BodyDesc d;
            d.mass = mass;
            d.pose.position = {0, 7, 0};
            return w.AddBody(d);
        }();
        SpringJointDesc joint;
        joint.body = load;
        joint.settings = rope;
        if (toBody) {
            BodyDesc head;
            head.isKinematic = true;
            head.pose.position = {0, 9, 0};
            joint.connectedBody = w.AddBody(head);
            joint.connectedAnchor = {0, 1, 0};
        } else {
            joint.connectedAnchor = {0, 10, 0};
        }
        ASSERT_TRUE(w.AddSpringJoint(joint));

        // Ten steps are 0.2 s. The load drops about 0.2 m from 3 m below the anchor, far from the
        // 5 m limit, so the rope must not slow it yet.
        for (int i = 0; i < 10; ++i) w.Step(kStep);
        EXPECT_NEAR(w.GetVelocity(load).y, -9.81f * 0.2f, 0.01f);  // slack: free fall
        // Starts above the load so that the first step replaces it.
        float lowest = 10.0f;
        for (int i = 0; i < 250; ++i) {
            w.Step(kStep);
            lowest = std::min(lowest, w.GetBodyPose(load).position.y);
        }
        const float length = 10.0f - w.GetBodyPose(load).position.y;
        // The length limit of 5 m plus the 1 cm of stretch under the full weight.
        EXPECT_NEAR(length, 5.01f, 0.005f);
        // Bounds the overshoot: when the rope catches the falling load it may stretch by less than
        // 0.2 m.
        EXPECT_GT(lowest, 10.0f - 5.2f);
        EXPECT_NEAR(glm::length(w.GetVelocity(load)), 0.0f, 0.01f);
    }
}

TEST_F(PhysicsWorldTest, CharacterStandsOnTheGroundAndSlidesAlongAWall) {
    Box({0, -0.5f, 0}, {10, 0.5f, 10});  // ground, top at y = 0
    Box({2, 2, 0}, {0.5f, 2, 10});       // wall, face at x = 1.5
    CharacterDesc desc;
    desc.position = {0, 3, 0};
    desc.center = {0, 1, 0};  // feet at the position
    const ColliderId character = world.AddCharacter(desc);

    // Asks for 5 down with the ground 3 below, so the move has to be cut short at y = 0.
    const CharacterMoveResult fall = world.Move(character, {0, -5, 0});
    EXPECT_TRUE(fall.collidedBelow);
    EXPECT_FALSE(fall.collidedSides);
    EXPECT_NEAR(fall.position.y, 0.0f, 0.02f);

    // The small downward part presses the character onto the ground, so the same move reports both
    // the wall and the ground.
    const CharacterMoveResult slide = world.Move(character, {3, -0.1f, 3});
    EXPECT_TRUE(slide.collidedSides);
    EXPECT_TRUE(slide.collidedBelow);
    // The position stops 0.5 short of the wall's face at 1.5, while the part of the move along the
    // wall goes on.
    EXPECT_NEAR(slide.position.x, 1.0f, 0.02f);
    EXPECT_GT(slide.position.z, 2.5f);
    EXPECT_NEAR(slide.position.y, 0.0f, 0.02f);

    // The flags tell what this move ran into, not what is near: a zero move sets none, though the
    // character still stands on the ground beside the wall.
    const CharacterMoveResult blocked = world.Move(character, {0, 0, 0});
    EXPECT_FALSE(blocked.collidedBelow || blocked.collidedSides || blocked.collidedAbove);
    EXPECT_EQ(blocked.position, slide.position);
}

TEST_F(PhysicsWorldTest, KinematicOrWeightlessBodiesStayAndDynamicOnesFall) {
    const BodyId kinematic = Body({0, 5, 0}, true);
    Sphere({0, 0, 0}, 0.5f, kinematic);
    const BodyId weightless = Body({3, 5, 0});
    world.SetUseGravity(weightless, false);
    const BodyId falling = Body({6, 5, 0}, false, 2.0f);
    world.SetVelocity(kinematic, {1, 0, 0});  // ignored: kinematic bodies move by poses

    Run(25);
    EXPECT_EQ(world.GetBodyPose(kinematic).position, glm::vec3(0, 5, 0));
    EXPECT_EQ(world.GetBodyPose(weightless).position, glm::vec3(3, 5, 0));
    // Half a second of gravity gives 4.905 m/s; the mass of 2 makes no difference.
    EXPECT_NEAR(world.GetVelocity(falling).y, -9.81f * 0.5f, 0.01f);

    world.SetKinematic(kinematic, false);
    world.AddForce(weightless, {0, 10, 0});  // 1 kg: 10 m/s² for one step
    Run(1);
    EXPECT_LT(world.GetVelocity(kinematic).y, 0.0f);
    EXPECT_NEAR(world.GetVelocity(weightless).y, 0.2f, 1e-4f);
    Run(1);
    // Still 0.2 after a second step: a force acts for one step and is then gone, and without
    // gravity nothing else changes the speed.
    EXPECT_NEAR(world.GetVelocity(weightless).y, 0.2f, 1e-4f);
}

TEST_F(PhysicsWorldTest, RemovedBodyLeavesItsCollidersWhereTheyWere) {
    const BodyId body = Body({0, 0, 4});
    const ColliderId box = Box({0, 0, 0}, {1, 1, 1}, false, 0, body);
    Run(10);
    // Read before the removal, because the id cannot be asked for a pose afterwards.
    const glm::vec3 left = world.GetBodyPose(body).position;
    world.RemoveBody(body);
    Run(10);
    // Shot from 10 above straight down. The ten steps since the removal would have carried a box
    // that was still falling away from this spot.
    const auto hit = world.Raycast(left + glm::vec3(0, 10, 0), {0, -1, 0}, 100);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, box);
    // The top face lies one half extent above the recorded centre.
    EXPECT_NEAR(hit->point.y, left.y + 1.0f, 1e-3f);
}

TEST_F(PhysicsWorldTest, UnknownIdsLogAndChangeNothing) {
    LogCapture log;
    const BodyId body = Body({0, 0, 0});
    // This removal is valid and logs nothing; it makes the id stale for the calls that follow.
    world.RemoveBody(body);
    world.SetBodyPose(body, {{1, 2, 3}});
    world.RemoveCollider(ColliderId{42});
    EXPECT_FALSE(world.AddCollider({.body = body}));
    EXPECT_FALSE(world.AddSpringJoint({.body = body}));
    EXPECT_EQ(world.Move(ColliderId{7}, {1, 0, 0}).position, glm::vec3(0.0f));
    // One message each for SetBodyPose, RemoveCollider, AddCollider, AddSpringJoint and Move.
    EXPECT_EQ(log.Count("Physics: unknown"), 5);
    Run(1);
    EXPECT_TRUE(events.empty());
}

// A scene unloading removes a rope's hook body before the joint's owner removes the joint: the
// joint went with the body, quietly, and removing it afterwards is no error.
TEST_F(PhysicsWorldTest, AJointGoneWithItsBodyIsRemovedQuietly) {
    LogCapture log;
    const BodyId hook = Body({0, 0, 0});
    const JointId rope = world.AddSpringJoint({.body = hook, .connectedAnchor = {0, 5, 0}});
    ASSERT_TRUE(rope);
    world.RemoveBody(hook);
    // The world has to tell a joint that went with its body from an id it does not know, and
    // forgives one removal of the former.
    world.RemoveJoint(rope);
    EXPECT_EQ(log.Count("Physics: unknown"), 0);
    world.RemoveJoint(rope);
    EXPECT_EQ(log.Count("Physics: unknown joint"), 1) << "a second removal is a mistake again";
}

TEST_F(PhysicsWorldTest, SameCallsGiveTheSameResults) {
    // Keeps its whole state in locals, so two calls share nothing.
    auto simulate = [] {
        PhysicsWorld w;
        ColliderDesc ground;
        ground.shape.halfExtents = {5, 0.5f, 5};
        w.AddCollider(ground);
        std::vector<BodyId> bodies;
        for (int i = 0; i < 6; ++i) {
            BodyDesc b;
            // Crates one unit high start 1.1 apart, leaving gaps of 0.1, and each is shifted
            // sideways so that the pile topples and makes many contacts.
            b.pose.position = {0.3f * i, 2.0f + 1.1f * i, 0.1f * i};
            bodies.push_back(w.AddBody(b));
            ColliderDesc c;
            c.body = bodies.back();
            c.shape.halfExtents = {0.5f, 0.5f, 0.5f};
            w.AddCollider(c);
        }
        std::vector<float> result;
        for (int i = 0; i < 150; ++i) {
            w.Step(kStep);
            for (const PhysicsEvent& e : w.Events()) {
                // Ids and the step number go into the list as well, so a different order of events
                // counts as a difference.
                result.insert(result.end(), {float(e.a.value), float(e.b.value), float(i)});
            }
        }
        for (BodyId b : bodies) {
            const Pose p = w.GetBodyPose(b);
            result.insert(result.end(), {p.position.x, p.position.y, p.position.z, p.rotation.w});
        }
        return result;
    };
    // Compared exactly, without tolerance: a result that depended on memory addresses or on
    // uninitialised values could differ between the two runs.
    EXPECT_EQ(simulate(), simulate());
}

}  // namespace
}  // namespace trackside::engine
