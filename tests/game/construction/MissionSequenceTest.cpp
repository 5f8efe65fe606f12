// Missions: the order of loads and drop points, the guide line following the objective, and the
// crane handed back when the last load is delivered.
#include "engine/graphics/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/construction/CranePickable.h"
#include "game/construction/LineRendererArrow.h"
#include "game/construction/Quil_MissionSeqence.h"
#include "game/construction/StaticCraneController.h"
#include "tests/support/MachineFixture.h"
#include "vcam/VirtualCamera.h"

namespace trackside::test {
namespace {

// Drives the tower crane through its missions in a simulated world, placing the hook by hand and
// stepping frames of 0.02 s. A start shows the first load, touching it shows its drop point, and
// touching that completes the load and brings up the next one. The tests watch this chain from
// outside, through the objects' active flags, the crane's current target and the far end of the
// guide line. Waits are counted in frames, so a changed delay in the game code shifts the numbers
// used here.
class MissionSequenceTest : public CraneFixture {
  protected:
    bool Shown(std::string_view id) { return Obj(id).activeSelf(); }
    glm::vec3 LineEnd() { return Get<engine::LineRenderer>("arrow").positions.at(1); }
};

TEST_F(MissionSequenceTest, LoadsAndDropPointsAppearInTurnAndTheLastDropEndsTheJob) {
    auto& mission = Get<Quil_MissionSeqence>("mission");
    auto& crane = Get<StaticCraneController>("controller");
    int completions = 0;
    // The counter is a local caught by reference, while the mission belongs to the fixture's world
    // and outlives it, so the event must not be raised once the test body has returned.
    mission.toDoOnCompleteSequence.AddListener([&] { ++completions; });

    mission.InitiateSeq();
    Frames(1);
    EXPECT_TRUE(crane.isInitiated);
    EXPECT_EQ(Get<vcam::VirtualCamera>("craneCam").Priority(), 100);
    EXPECT_TRUE(Get<engine::Canvas>("ui").enabled());
    EXPECT_TRUE(Shown("cranePanel"));
    EXPECT_FALSE(Shown("trainPanel"));
    EXPECT_TRUE(Shown("load1"));
    for (const char* hidden : {"load2", "load3", "drop1", "drop2", "drop3"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    EXPECT_EQ(crane.toPickup.Get(), &Obj("load1"));
    EXPECT_EQ(LineEnd(), Obj("load1").transform().position());

    const char* loads[] = {"load1", "load2", "load3"};
    const char* drops[] = {"drop1", "drop2", "drop3"};
    // One x serves a load and its own drop point: for the second pair the hook goes to (6, 1, 10)
    // and then (6, 1, 20). The order must match the two name lists above.
    const float xs[] = {0, 6, -6};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(loads[i]);
        HookTo(AtLoad(xs[i]));
        EXPECT_TRUE(Shown(drops[i]));
        EXPECT_EQ(crane.toPickup.Get(), &Obj(drops[i]));
        EXPECT_EQ(LineEnd(), Obj(drops[i]).transform().position());
        // The last load has no successor, and loads[3] would read past the array.
        if (i < 2) {
            EXPECT_FALSE(Shown(loads[i + 1]));
        }
        HookTo(AtDrop(xs[i]));
        EXPECT_TRUE(Get<CranePickable>(loads[i]).completedOperation);
        if (i < 2) {
            EXPECT_TRUE(Shown(loads[i + 1]));
            EXPECT_FALSE(Shown(drops[i + 1]));
            EXPECT_EQ(completions, 0);
        }
        // Lifts the hook from y = 1 to y = 7 before it jumps to the next load. The end of the job
        // is checked after the third lift, so the test holds whether it comes with the drop or
        // with the lift.
        HookTo(AtDrop(xs[i]) + glm::vec3(0, 6, 0));
    }
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Shown("done"));
    EXPECT_FALSE(crane.isInitiated);
    EXPECT_EQ(Get<vcam::VirtualCamera>("craneCam").Priority(), 0);
    EXPECT_FALSE(Get<engine::Canvas>("ui").enabled());
    EXPECT_FALSE(Shown("cranePanel"));
    EXPECT_TRUE(Shown("trainPanel"));
    Frames(20);
    EXPECT_FALSE(Get<engine::LineRenderer>("arrow").enabled())
        << "the guide line goes after the job";
}

// Started twice (a restart, or a lesson after a level's start), the mission and its machine
// still run each step once: one pick-up and one drop reported per load, one end.
TEST_F(MissionSequenceTest, AMissionStartedAgainRunsEachStepOnce) {
    auto& mission = Get<Quil_MissionSeqence>("mission");
    auto& crane = Get<StaticCraneController>("controller");
    int completions = 0, pickups = 0, drops = 0;
    mission.toDoOnCompleteSequence.AddListener([&] { ++completions; });
    crane.onPickupObject.AddListener([&] { ++pickups; });
    crane.onDropObject.AddListener([&] { ++drops; });
    mission.InitiateSeq();
    Frames(1);
    // This start meets a mission that is already running. If it added its listeners a second time,
    // the first load alone would bring pickups to 2 instead of 1.
    mission.InitiateSeq();
    Frames(1);
    const float xs[] = {0, 6, -6};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        HookTo(AtLoad(xs[i]));
        EXPECT_EQ(pickups, i + 1);
        HookTo(AtDrop(xs[i]));
        EXPECT_EQ(drops, i + 1);
        HookTo(AtDrop(xs[i]) + glm::vec3(0, 6, 0));
    }
    EXPECT_EQ(completions, 1);
}

TEST_F(MissionSequenceTest, TheGuideLineKeepsItsEndAndOutlivesAQuickRestart) {
    auto& arrow = Get<LineRendererArrow>("arrow");
    auto& line = Get<engine::LineRenderer>("arrow");
    const glm::vec3 target = Obj("load1").transform().position();
    arrow.StartPointLine(&Obj("load1").transform());
    Obj("load1").transform().SetPosition(target + glm::vec3(5, 0, 0));
    Frames(60);  // past the hide that the line schedules for itself at the start
    EXPECT_TRUE(line.enabled());
    EXPECT_EQ(line.positions.at(0), Obj("hook").transform().position());
    EXPECT_EQ(LineEnd(), target) << "the end stays where the target was";

    arrow.StopPointLine();
    Frames(5);
    // The hide asked for by the stop is still pending, 0.1 s in. The 20 frames that follow run to
    // 0.5 s, past the 0.2 s at which it was due, so a restart that left it in force would lose the
    // line.
    arrow.StartPointLine(&Obj("drop1").transform());
    Frames(20);
    EXPECT_TRUE(line.enabled()) << "started again within 0.2 s";
    EXPECT_EQ(LineEnd(), Obj("drop1").transform().position());

    arrow.StopPointLine();
    // Eleven frames are 0.22 s, one frame more than the delay needs.
    Frames(11);
    EXPECT_FALSE(line.enabled());
}

TEST_F(MissionSequenceTest, ADelayedStartWaitsOnGameTime) {
    auto& mission = Get<Quil_MissionSeqence>("mission");
    world.SetTimeScale(0.0f);
    mission.InitiateSeqDelayed(2.0f);
    // These frames would make 4 s, twice the delay, but at scale 0 none of it counts. Afterwards
    // 95 frames make 1.9 s and ten more 2.1 s, which brackets the start around 2 s.
    Frames(200);
    EXPECT_FALSE(Get<StaticCraneController>("controller").isInitiated);
    world.SetTimeScale(1.0f);
    Frames(95);
    EXPECT_FALSE(Get<StaticCraneController>("controller").isInitiated);
    Frames(10);
    EXPECT_TRUE(Get<StaticCraneController>("controller").isInitiated);
}

TEST_F(MissionSequenceTest, AMissionWithoutObjectivesStaysIdleWithOneLine) {
    engine::LogCapture log;
    auto& mission = Get<Quil_MissionSeqence>("mission");
    mission.allObjectives.clear();
    mission.InitiateSeq();
    mission.InitiateSeq();
    Frames(1);
    EXPECT_FALSE(Get<StaticCraneController>("controller").isInitiated);
    EXPECT_EQ(log.Count("the mission does not start"), 1);
}

}  // namespace
}  // namespace trackside::test
