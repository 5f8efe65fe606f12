// The truck crane: the winch keys within their bounds and the stick's hoisting without them,
// the rope's spring, the boom's sections and feet at their limits, the reset after the job, the
// crate hanging from the hook onto its pad, and the keys reaching only the machine being worked.
#include "engine/Audio.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "game/construction/ForkliftController.h"
#include "game/construction/MobileCraneController.h"
#include "game/construction/MobileCranePickable.h"
#include "game/construction/RopeControllerSimple.h"
#include "game/core/GameEvent.h"
#include "tests/support/MachineFixture.h"
#include "vehicle/CarController.h"

namespace trackside::test {
namespace {

// Works the truck crane through its keys, its sticks and direct changes of transforms, then reads
// the result from positions, angles, the rope's length and the spring joint. The crane has to be
// given its job with Inititate before winch or boom answer, and CompleteTask takes that away
// again. Movement comes in fixed steps per 0.02 s frame, so expected values are step counts times
// step size. Limits stop a part after it has reached them, which is why many checks allow one step
// beyond.
class MobileCraneTest : public MachinesFixture {
  protected:
    MobileCraneController& Crane() { return Get<MobileCraneController>("craneController"); }
    RopeControllerSimple& Rope() { return Get<RopeControllerSimple>("rope"); }
    engine::SpringJoint& Joint() { return Get<engine::SpringJoint>("boomHead"); }
    float X(std::string_view id) { return T(id).localPosition().x; }
    // Degrees about the boom's own z axis; the tests keep it between the rest angle of about 6 and
    // the top of about 60.
    float BoomAngle() { return T("boom").localEulerAngles().z; }
};

TEST_F(MobileCraneTest, TheWinchKeysStayWithinTheirBoundsAndTheSpringFollowsTheLength) {
    // Length 5 and 100 kg: (100 + 5 x 0.00125663704 x 7750) x 9.81 / 0.01.
    EXPECT_NEAR(Joint().spring, 145869.0f, 1.0f);
    EXPECT_NEAR(Joint().damper, 0.8f * Joint().spring, 0.1f);
    EXPECT_FLOAT_EQ(Joint().maxDistance, 5.0f);

    // With the winch working, 20 frames would add 0.8, so an unchanged 5 shows that the key was
    // ignored.
    Hold("O", 20);
    EXPECT_FLOAT_EQ(Rope().ropeLength, 5.0f) << "the winch waits for the crane's job";

    Crane().Inititate();
    // 25 frames of 0.02 s at 2 per second add exactly 1.
    Hold("O", 25);
    EXPECT_NEAR(Rope().ropeLength, 6.0f, 1e-4f) << "2 per second";
    EXPECT_FLOAT_EQ(Joint().maxDistance, Rope().ropeLength);
    // 600 frames could wind 24, more than the 14 left to the upper bound and the 19 between the
    // two bounds, so both long holds end on the clamp.
    Hold("O", 600);
    EXPECT_FLOAT_EQ(Rope().ropeLength, 20.0f) << "clamped at the longest";
    // The rope's own mass is part of the load: at length 20 it adds about 194.8 to the 100, which
    // raises the spring from about 145869 to about 289178.
    EXPECT_NEAR(Joint().spring, (100.0f + 20.0f * 0.00125663704f * 7750.0f) * 981.0f, 1.0f);
    Hold("I", 600);
    EXPECT_FLOAT_EQ(Rope().ropeLength, 1.0f) << "clamped at the shortest";
    EXPECT_FLOAT_EQ(Joint().maxDistance, 1.0f);

    Crane().CompleteTask();
    Hold("O", 25);
    EXPECT_FLOAT_EQ(Rope().ropeLength, 1.0f) << "the crane's job is over";
    // The rope asks its crane whether it may wind. Without a crane there is nothing to ask, so the
    // same key that was just ignored now takes the length from 1 to 2.
    Rope().crane = nullptr;
    Hold("O", 25);
    EXPECT_NEAR(Rope().ropeLength, 2.0f, 1e-4f) << "a rope of no crane winds whenever asked";
}

// The full weight stretches the spring by about 0.01, so the hook hangs a rope's length below
// the boom head, and follows the winch.
TEST_F(MobileCraneTest, TheHookHangsOnTheRopeAndTheWinchLowersIt) {
    // The scene's hook is kinematic and would ignore the spring, so it is released here. It starts
    // 4 below the boom head, inside the rope's 5, and has to drop the rest itself.
    Get<engine::Rigidbody>("craneHook").SetKinematic(false);
    T("craneHook").SetPosition(T("boomHead").position() - glm::vec3(0, 4, 0));
    EXPECT_FLOAT_EQ(Get<engine::Rigidbody>("craneHook").mass, 100.0f);
    Frames(200);
    const auto drop = [&] {
        return glm::distance(T("boomHead").position(), T("craneHook").position());
    };
    EXPECT_NEAR(drop(), 5.0f, 0.05f);
    Crane().Inititate();
    Hold("O", 50);
    // The winch has added 50 x 0.04 = 2 to the length; these 4 s let the hook come to rest before
    // the distance is measured.
    Frames(200);
    EXPECT_NEAR(drop(), 7.0f, 0.05f);
}

// The stick hoists past the winch's bounds; only a rope shorter than nothing is refused.
TEST_F(MobileCraneTest, TheHoistStickIgnoresTheWinchBoundsButNeverGoesBelowNothing) {
    Crane().Inititate();
    Rope().ropeLength = 1.2f;
    Stick("craneRight").Deflect({0, 1});  // stick up shortens
    // The expected value counts ten steps of 0.04 for eleven frames, so one frame passes without
    // hoisting. The result, 0.8, is already under the winch's lower bound of 1.
    Frames(11);
    EXPECT_NEAR(Rope().ropeLength, 1.2f - 10 * 0.02f * 2.0f, 1e-4f);
    EXPECT_LT(Rope().ropeLength, Rope().minRopeLength);
    EXPECT_FLOAT_EQ(Joint().maxDistance, Rope().ropeLength);
    // These frames ask for up to 2 more from a rope of 0.8. The float comparison leaves
    // practically no room around zero, so the length must end at 0 itself and not a part of a step
    // above it.
    Frames(50);
    EXPECT_FLOAT_EQ(Rope().ropeLength, 0.0f);
    // Set directly to just under the upper bound, so that three steps of 0.04 are enough to pass
    // 20.
    Rope().ropeLength = 19.9f;
    Stick("craneRight").Deflect({0, -1});
    Frames(10);
    EXPECT_GT(Rope().ropeLength, Rope().maxRopeLength);
}

TEST_F(MobileCraneTest, TheSectionsExtendTogetherEachToItsOwnLimit) {
    Crane().Inititate();
    Hold("Y", 11);
    EXPECT_NEAR(X("section2") - 4.61f, 0.4f, 1e-4f) << "0.04 per physics step";
    EXPECT_NEAR(X("section3") - 0.66f, 0.4f, 1e-4f);
    EXPECT_NEAR(X("section4") - 0.51f, 0.4f, 1e-4f);
    // The longest travel, 7 for section3, needs 175 steps, so 300 frames bring the three to their
    // stops. The limit is passed by less than a step: section4 goes from 0.51 to 7.03 in 163
    // steps, against a limit of 7.
    Hold("Y", 300);
    EXPECT_GE(X("section2"), 11.53f);
    EXPECT_LT(X("section2"), 11.53f + 0.04f + 1e-4f);
    EXPECT_GE(X("section3"), 7.66f);
    EXPECT_LT(X("section3"), 7.66f + 0.04f + 1e-4f);
    EXPECT_GE(X("section4"), 7.0f);
    EXPECT_LT(X("section4"), 7.0f + 0.04f + 1e-4f);
    Hold("N", 300);
    EXPECT_LE(X("section2"), 4.61f);
    EXPECT_LE(X("section4"), 0.51f);
}

TEST_F(MobileCraneTest, TheBoomLuffsWithinItsLimitsAndTheBodySlewsFreely) {
    Crane().Inititate();
    // The whole range of 54 degrees takes 180 steps of 0.3, so either hold reaches its end with
    // frames to spare.
    Hold("T", 300);
    EXPECT_GE(BoomAngle(), 60.0f);
    EXPECT_LT(BoomAngle(), 60.0f + 15.0f * 0.02f + 1e-3f);
    Hold("G", 300);
    EXPECT_LE(BoomAngle(), 6.0f);
    EXPECT_GT(BoomAngle(), 6.0f - 15.0f * 0.02f - 1e-3f);
    // Twenty degrees are 50 steps of 0.4; as with the sections, one frame of the hold is not
    // counted.
    Hold("C", 51);
    EXPECT_NEAR(T("craneBody").localEulerAngles().y, 20.0f, 1e-2f) << "20 degrees a second";
}

// Lowered feet take driving away below 0.17, raised feet give it back above 0.4; in between
// nothing changes, and each change is told once.
TEST_F(MobileCraneTest, TheFeetTakeDrivingAwayAndGiveItBackAtTheirThresholds) {
    auto& car = Get<vehicle::CarController>("truck");
    int up = 0;
    int down = 0;
    Crane().onFeetUp.AddListener([&] { ++up; });
    Crane().onFeetDown.AddListener([&] { ++down; });
    // Both feet start above the 0.4 threshold, so the way down crosses both thresholds. At 0.2 a
    // step they pass 0.3 and 0.1 and stop at -0.1, the first height under the limit of 0.08.
    for (const char* foot : {"foot1", "foot2"}) T(foot).SetLocalPosition({0, 0.5f, 1});
    Crane().Inititate();
    EXPECT_TRUE(car.canControl);
    Stick("craneFeet").Deflect({0, -1});
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        // Control is checked only while the foot is still above the threshold, which leaves open
        // the exact frame of the change; the checks after the loop require that it has happened.
        if (T("foot1").localPosition().y >= 0.17f) {
            EXPECT_TRUE(car.canControl) << "frame " << i;
        }
    }
    EXPECT_FALSE(car.canControl);
    EXPECT_EQ(down, 1);
    EXPECT_LE(T("foot1").localPosition().y, 0.08f);
    EXPECT_GE(T("foot1").localPosition().y, 0.08f - 0.2f - 1e-4f) << "one step past the limit";
    EXPECT_FLOAT_EQ(T("foot2").localPosition().y, T("foot1").localPosition().y);
    EXPECT_TRUE(Get<engine::AudioSource>("foot1").isPlaying());
    Stick("craneFeet").Deflect({0, 1});
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        if (T("foot1").localPosition().y <= 0.4f) {
            EXPECT_FALSE(car.canControl) << "frame " << i;
        }
    }
    EXPECT_TRUE(car.canControl);
    EXPECT_EQ(up, 1);
    EXPECT_EQ(down, 1);
}

// Home: every section in by 0.04 a frame and the boom down at 15 degrees a second, each to its
// rest limit; the body and the rope stay.
TEST_F(MobileCraneTest, AfterTheJobTheBoomComesHomeAndTheTruckStopsDriving) {
    Crane().Inititate();
    // Pushed out by 2, a section needs 50 steps to come in, while the boom needs 80 from 30
    // degrees. The 90 frames below cover both.
    for (const char* section : {"section2", "section3", "section4"})
        T(section).SetLocalPosition({X(section) + 2.0f, 0, 0});
    T("boom").SetLocalEulerAngles({0, 0, 30});
    T("craneBody").SetLocalEulerAngles({0, 45, 0});
    Crane().CompleteTask();
    EXPECT_FALSE(Get<vehicle::CarController>("truck").canControl);
    Frames(10);
    // The tolerances here are one step each, 0.04 and 0.3 degrees, so the first step may fall a
    // frame early or late.
    EXPECT_NEAR(X("section2"), 4.61f + 2.0f - 10 * 0.04f, 0.041f);
    EXPECT_NEAR(BoomAngle(), 30.0f - 10 * 0.3f, 0.31f);
    Frames(80);  // 24 degrees at 15 a second: 1.6 s
    EXPECT_LE(BoomAngle(), 6.0f);
    EXPECT_GT(BoomAngle(), 6.0f - 0.3f - 1e-3f);
    for (auto [section, rest] :
         {std::pair{"section2", 4.61f}, {"section3", 0.66f}, {"section4", 0.51f}}) {
        EXPECT_LE(X(section), rest) << section;
        EXPECT_GT(X(section), rest - 0.04f - 1e-4f) << section;
    }
    EXPECT_NEAR(T("craneBody").localEulerAngles().y, 45.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Rope().ropeLength, 5.0f);
}

TEST_F(MobileCraneTest, TheCrateHangsBelowTheHookWhereverItGoesAndSettlesOnItsPad) {
    auto& crate = Get<MobileCranePickable>("crate");
    Crane().Inititate(&T("crate"));
    Frames(2);
    ASSERT_TRUE(crate.hasPickedObject) << "the hook starts over the crate";
    // The hook loses its tag for as long as it carries the crate and has it again once the crate
    // is set down.
    EXPECT_EQ(Obj("craneHook").tag(), "Untagged");
    EXPECT_FALSE(Get<engine::MeshRenderer>("crate").enabled()) << "its pick-me marker goes out";
    // The hook is kinematic here and stays where it is put. One frame must be enough for the crate
    // to follow: with the hook at (37, 6, 8) it hangs at (37, 4.5, 8).
    for (glm::vec3 at : {glm::vec3(37, 6, 8), glm::vec3(40, 9, 14), glm::vec3(35, 4, 20)}) {
        T("craneHook").SetPosition(at);
        Frames(1);
        EXPECT_NEAR(glm::distance(T("crate").position(), at + glm::vec3(0, -1.5f, 0)), 0.0f, 1e-4f)
            << "in world axes, under the hook";
    }
    // At 1.5 the hook brings the crate hanging under it down to y = 0 at the pad.
    T("craneHook").SetPosition({37, 1.5f, 30});
    Frames(2);
    EXPECT_TRUE(crate.completedOperation);
    EXPECT_EQ(T("crate").parent(), &T("cratePad"));
    EXPECT_EQ(Obj("cratePad").tag(), "Untagged");
    EXPECT_FALSE(Get<engine::MeshRenderer>("cratePad").enabled());
    EXPECT_EQ(Obj("craneHook").tag(), "craneHook") << "the empty hook takes its tag back";
    // Raising the hook by 6.5 would take a crate still attached along; 55 frames, 1.1 s, give it
    // time to settle on the pad.
    T("craneHook").SetPosition({37, 8, 30});
    Frames(55);
    EXPECT_NEAR(glm::distance(T("crate").localPosition(), glm::vec3(0, 0.1f, 0)), 0.0f, 1e-4f)
        << "it no longer follows the hook";
}

TEST_F(MobileCraneTest, TheRopeIsDrawnAsElevenPointsFromTheBoomHeadToTheHook) {
    Frames(1);
    const auto& points = Get<engine::LineRenderer>("rope").positions;
    // Stops the test on a wrong count, since front and back must not be called on an empty list.
    ASSERT_EQ(points.size(), 11u);
    EXPECT_NEAR(glm::distance(points.front(), T("boomHead").position()), 0.0f, 1e-4f);
    EXPECT_EQ(points.back(), T("craneHook").position());
    EXPECT_FLOAT_EQ(Get<engine::LineRenderer>("rope").width, 0.05f);
}

// The keys reach the machine being worked, and only while its canvas is up.
TEST_F(MobileCraneTest, OnlyTheMachineBeingWorkedAnswersItsKeys) {
    auto& forklift = Get<ForkliftController>("forkliftController");
    forklift.Inititate();
    const float boom = BoomAngle();
    Hold("O", 10);
    Hold("T", 10);
    EXPECT_FLOAT_EQ(Rope().ropeLength, 5.0f);
    EXPECT_FLOAT_EQ(BoomAngle(), boom);
    EXPECT_GT(T("forks").localPosition().y, 0.0f) << "T lifts the forks of the forklift";

    forklift.CompleteTask();
    Crane().Inititate();
    // The pause comes while the crane has its job, so the length that stays at 5 is due to the
    // pause alone; the same key winds again after the resume.
    world.Assets().Find<GameEvent>("MachinePause")->Raise();
    Hold("O", 10);
    EXPECT_FLOAT_EQ(Rope().ropeLength, 5.0f) << "paused, the winch waits";
    world.Assets().Find<GameEvent>("MachineResume")->Raise();
    // Taken after the forklift's job has ended, to show that T now moves the boom and leaves the
    // forks where they are.
    const float forks = T("forks").localPosition().y;
    Hold("O", 10);
    Hold("T", 10);
    EXPECT_GT(Rope().ropeLength, 5.0f);
    EXPECT_GT(BoomAngle(), boom);
    EXPECT_FLOAT_EQ(T("forks").localPosition().y, forks);
}

}  // namespace
}  // namespace trackside::test
