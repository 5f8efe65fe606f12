// The tower crane's operation: its limits, the sticks and their keys, the canvas following the
// session, and the reset after the job.
#include <cmath>

#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "game/construction/MobileInputController.h"
#include "game/construction/StaticCraneController.h"
#include "game/core/GameEvent.h"
#include "tests/support/MachineFixture.h"

namespace trackside::test {
namespace {

// Short names for the crane's parts. The tests move the sticks, keys or channels and then read the
// transforms, so the whole path from input to movement is covered.
class StaticCraneTest : public CraneFixture {
  protected:
    StaticCraneController& Crane() { return Get<StaticCraneController>("controller"); }
    engine::Transform& Trolley() { return Obj("trolley").transform(); }
    engine::Transform& Rope() { return Obj("rope").transform(); }
    // The jib's heading about the vertical, degrees (positive turns +Z toward +X).
    float Heading() {
        // The arguments are x before z, so a jib pointing along +Z reads 0 and one along +X reads
        // 90. A forward of (0.5, 0, 0.866) gives 30.
        const glm::vec3 f = Obj("jib").transform().forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
    void Raise(const char* channel) { world.Assets().Find<GameEvent>(channel)->Raise(); }
    // Screen centre of a stick (the canvas spans 1280 x 720 at scale 1).
    static glm::vec2 StickCentre(float x) { return {640 + x, 160}; }
};

TEST_F(StaticCraneTest, TheTrolleyAndTheHookStopAtTheirLimitsAndComeBackAtOnce) {
    Crane().Inititate();
    auto& trolleyStick = Stick("armStick");
    auto& hookStick = Stick("ropeStick");
    // The trolley starts exactly on its outer limit, which still lets one step through. At 15
    // units per second a 0.02 second frame adds 0.3, so it ends at 78.3 and stays there for the
    // other frames.
    Trolley().SetLocalPosition({0, 0, 78});
    trolleyStick.Deflect({0, 1});
    Frames(10);
    EXPECT_NEAR(Trolley().localPosition().z, 78.0f + 15.0f * 0.02f, 1e-3f)
        << "one frame's overshoot, then no further";
    trolleyStick.Deflect({0, -1});
    Frames(3);  // the stick's axes are read a frame after it moves
    EXPECT_LT(Trolley().localPosition().z, 78.0f);
    EXPECT_NEAR(Trolley().localPosition().x, 0.0f, 1e-4f) << "the trolley runs along the jib only";
    EXPECT_NEAR(Trolley().localPosition().y, 0.0f, 1e-4f);

    hookStick.Deflect({0, -1});  // stick down lowers the hook
    // 300 frames are 6 seconds, more than the 4.2 seconds the rope needs from end to end at 1 per
    // second. The tolerance of 0.021 is one step of 0.02 with a little room for rounding.
    Frames(300);
    EXPECT_NEAR(Rope().localScale().y, 4.5f, 0.021f);
    // The height follows from the rope's scale: 18 - 4 x 4.5 = 0 at the lower limit. The actual
    // scale is used, so an overshoot of one step does not upset the check.
    EXPECT_NEAR(Obj("hook").transform().position().y, 18.0f - 4.0f * Rope().localScale().y, 1e-3f)
        << "the hook hangs at the rope's end";
    hookStick.Deflect({0, 1});
    Frames(300);
    EXPECT_NEAR(Rope().localScale().y, 0.3f, 0.021f);
}

TEST_F(StaticCraneTest, AfterTheJobTheCraneStopsListeningAndReturnsToRest) {
    Crane().Inititate();
    // Both parts are placed far from rest, and the stick below is left deflected on purpose, so
    // the reset has to work against an input that is still held.
    Trolley().SetLocalPosition({0, 0, 50});
    Rope().SetLocalScale({1, 4.5f, 1});
    Stick("rotateStick").Deflect({1, 0});
    Frames(50);
    const float heading = Heading();
    // 50 frames are one second at 30 degrees per second. One frame turns the jib by 0.6 degrees,
    // so 0.7 allows for the stick being read a frame late.
    EXPECT_NEAR(heading, 30.0f, 0.7f);
    Crane().CompleteTask();
    Frames(1);
    EXPECT_FALSE(Crane().isInitiated);
    // 4.2 at 1 per second and 85 units at 15 per second: the trolley is the slower, about 5.7 s.
    Frames(270);
    EXPECT_LE(Rope().localScale().y, 0.3f);
    // After 270 frames the trolley has covered about 81 of its 85 units, while the rope, done in
    // about 4.2 seconds, is already waiting at rest.
    EXPECT_GT(Trolley().localPosition().z, -35.0f);
    Frames(20);
    EXPECT_LE(Trolley().localPosition().z, -35.0f);
    // The trolley stops on the first step that reaches its target: 85 / 0.3 is 283.3, so step 284
    // ends at about -35.2, less than one step beyond -35.
    EXPECT_GT(Trolley().localPosition().z, -35.0f - 15.0f * 0.02f);
    EXPECT_LE(Rope().localScale().y, 0.3f);
    EXPECT_GT(Rope().localScale().y, 0.3f - 0.02f);
    EXPECT_NEAR(Heading(), heading, 1e-3f)
        << "the reset does not slew, and the held stick no longer acts";
}

TEST_F(StaticCraneTest, TheStickFollowsTheFingerWithinItsAxesAndCentresOnRelease) {
    Crane().Inititate();
    auto& rotate = Stick("rotateStick");
    const glm::vec2 centre = StickCentre(-450);
    world.input().SetFinger(0, engine::TouchPhase::Began, centre);
    Frames(1);
    // The finger goes far out on both axes. Clamping the raw offset to the base would leave a
    // sideways value below 1, so the unused vertical part has to be dropped first.
    world.input().SetFinger(0, engine::TouchPhase::Moved, centre + glm::vec2(600, 300));
    Frames(2);
    EXPECT_FLOAT_EQ(rotate.Horizontal, 1.0f) << "far outside the base: length exactly 1";
    EXPECT_FLOAT_EQ(rotate.Vertical, 0.0f) << "a sideways stick has no vertical axis";
    const glm::vec3 knob = Obj("rotateStickKnob").transform().position();
    // Full deflection moves the knob 60 pixels, which is also the scale for the finger: 30 pixels
    // to the left below read as -0.5.
    EXPECT_NEAR(knob.x, centre.x + 60.0f, 1e-3f);
    EXPECT_NEAR(knob.y, centre.y, 1e-3f);

    world.input().SetFinger(0, engine::TouchPhase::Moved, centre + glm::vec2(-30, 0));
    Frames(1);
    EXPECT_FLOAT_EQ(rotate.Horizontal, -0.5f);

    // The finger lifts while still 30 pixels off centre, so it is the release that centres the
    // stick and not the finger's position.
    world.input().SetFinger(0, engine::TouchPhase::Ended, centre + glm::vec2(-30, 0));
    Frames(1);
    EXPECT_EQ(rotate.Coordinate(), glm::vec2(0.0f));
    const glm::vec3 back = Obj("rotateStickKnob").transform().position();
    EXPECT_NEAR(back.x, centre.x, 1e-3f);
    EXPECT_NEAR(back.y, centre.y, 1e-3f);
}

TEST_F(StaticCraneTest, KeysPushTheSticksOnlyWhileTheCraneIsWorked) {
    Hold("D", 10);
    EXPECT_NEAR(Heading(), 0.0f, 1e-4f) << "an idle crane ignores its keys";

    Crane().Inititate();
    world.input().SetKey("D", true);
    Frames(1);
    EXPECT_FLOAT_EQ(Stick("rotateStick").PointPosition.x, 1.0f)
        << "the key deflects the stick itself";
    EXPECT_NEAR(Obj("rotateStickKnob").transform().position().x, StickCentre(-450).x + 60.0f,
                1e-3f);
    // With the frame above this makes 50 frames, one second of full deflection.
    Frames(49);
    world.input().SetKey("D", false);
    Frames(1);
    EXPECT_NEAR(Heading(), 30.0f, 0.7f) << "as far as a full stick turns it in a second";
    EXPECT_EQ(Stick("rotateStick").Coordinate(), glm::vec2(0.0f)) << "letting go centres the stick";

    const float z = Trolley().localPosition().z;
    Hold("Up", 10);
    EXPECT_GT(Trolley().localPosition().z, z);
    const float rope = Rope().localScale().y;
    Hold("G", 10);
    EXPECT_GT(Rope().localScale().y, rope) << "G lowers the hook";

    Raise("CranePause");
    // The height is taken after the pause is raised, so that movement from the earlier key press
    // cannot be mistaken for a reaction to this one.
    const float paused = Rope().localScale().y;
    Hold("G", 10);
    EXPECT_FLOAT_EQ(Rope().localScale().y, paused) << "no keys while the canvas is taken away";
}

TEST_F(StaticCraneTest, TheCanvasFollowsTheSessionUntilTheJobEnds) {
    auto& canvas = Get<engine::Canvas>("ui");
    EXPECT_FALSE(canvas.enabled()) << "hidden until the crane is started";
    Crane().Inititate();
    EXPECT_TRUE(canvas.enabled());
    Raise("CranePause");
    EXPECT_FALSE(canvas.enabled());
    Raise("CraneResume");
    EXPECT_TRUE(canvas.enabled());
    Raise("CraneLevelClear");
    EXPECT_FALSE(canvas.enabled());
    // Resuming shows the canvas again. Without it the canvas would still be hidden from the level
    // clear, and the check after the failure would prove nothing.
    Raise("CraneResume");
    Raise("CraneLevelFail");
    EXPECT_FALSE(canvas.enabled());
    Crane().CompleteTask();
    Raise("CraneResume");
    EXPECT_FALSE(canvas.enabled()) << "the job's end drops the listeners";
}

// The channels are assets that outlive the scene; a crane unloaded in the middle of its job
// must leave their lists.
TEST_F(StaticCraneTest, ACraneDestroyedInTheMiddleOfItsJobLeavesTheChannels) {
    Crane().Inititate();
    // The crane goes without CompleteTask, so its destruction alone has to take its listeners off
    // the four channels. Raising each channel afterwards would call into the destroyed crane if an
    // entry had stayed behind.
    world.DestroyImmediate(&Obj("controller"));
    for (const char* channel : {"CranePause", "CraneResume", "CraneLevelClear", "CraneLevelFail"}) {
        EXPECT_TRUE(world.Assets().Find<GameEvent>(channel)->m_eventListeners.empty()) << channel;
        Raise(channel);
    }
}

TEST_F(StaticCraneTest, ACraneWithoutItsModelStaysStillWithOneLine) {
    engine::LogCapture log;
    // The reference is cleared before the start, so starting, ten frames with a held stick and the
    // end of the job all run without a model. The single line logged shows that the message is not
    // repeated per frame or per call.
    Crane().craneRef = nullptr;
    Crane().Inititate();
    Stick("rotateStick").Deflect({1, 0});
    Frames(10);
    Crane().CompleteTask();
    Frames(2);
    EXPECT_EQ(log.Count("the static crane needs its StaticCraneRef"), 1);
    EXPECT_NEAR(Heading(), 0.0f, 1e-4f);
}

TEST_F(StaticCraneTest, ThePadPushesAStickAsFarAsItsAxisAndKeysWin) {
    world.input().SetPadAxis(engine::PadAxis::LeftX, 0.6f);  // 0.5 past the dead zone
    Frames(1);
    EXPECT_EQ(Stick("rotateStick").Coordinate(), glm::vec2(0.0f)) << "an idle crane ignores it";
    Crane().Inititate();
    Frames(1);
    EXPECT_FLOAT_EQ(Stick("rotateStick").PointPosition.x, 0.5f);
    // The pad is still pushed to the right. The result is -1 and not -0.5, so the key replaces the
    // pad's value instead of being added to it.
    world.input().SetKey("A", true);
    Frames(1);
    EXPECT_FLOAT_EQ(Stick("rotateStick").PointPosition.x, -1.0f);
    world.input().SetKey("A", false);
    world.input().SetPadAxis(engine::PadAxis::LeftX, 0.0f);
    Frames(1);
    EXPECT_EQ(Stick("rotateStick").Coordinate(), glm::vec2(0.0f)) << "letting go centres the stick";
}

}  // namespace
}  // namespace trackside::test
