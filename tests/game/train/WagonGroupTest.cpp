#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Slider.h"
#include "game/flow/Kel_SceneManager.h"
#include "game/train/TrainCameraSystem.h"
#include "game/train/TrainUIController.h"
#include "game/train/TrainWagonSequence.h"
#include "spline/SplineTracerComponent.h"
#include "tests/game/train/WagonScene.h"

namespace trackside::test {
namespace {

// The wagon point where the reversing engine meets the group: it ends 1 unit before z 135.
constexpr double kWagonPointZ = 135.0;
constexpr double kJunctionZ = 300.0;

TEST(WagonGroupTest, ReversingOntoTheWagonPointOffersTheGroupAndCouplingItLetsTheTrainLeaveWithIt) {
    WagonScene s;
    // Both counters are declared after the scene, so they unregister from their channels before it
    // is destroyed.
    RaiseCount reached(s.Channel("WagonsGroupReached"));
    RaiseCount attached(s.Channel("WagonsAttached"));
    auto& sequence = s.Get<TrainWagonSequence>("groupPoint");
    auto& hud = s.Get<TrainUIController>("hud");
    auto& rig = s.Get<TrainCameraSystem>("rig");
    s.PlaceAndActivate("groupPoint", kWagonPointZ);
    s.Drive(false);

    // The condition is tested after each frame, so the run stops at the end of the frame that
    // raised the channel and the checks see that state.
    ASSERT_TRUE(s.RunUntil(10, [&] { return reached.count > 0; }));
    // In the same step: the train stands and may not reverse, the controls are at rest and forward.
    EXPECT_EQ(s.follower().Speed(), 0.0f);
    EXPECT_FALSE(s.engine().CanGoBack());
    EXPECT_FLOAT_EQ(s.Get<engine::Slider>("lever").value(), TrainUIController::kLeverRest);
    EXPECT_EQ(s.engine().accelerate, 0.0f);
    EXPECT_TRUE(s.engine().forwardDirection);
    EXPECT_EQ(hud.sequence.Get(), &sequence);
    EXPECT_TRUE(s.Obj("attach").activeSelf());
    EXPECT_FALSE(s.Get<engine::BoxCollider>("groupPoint").enabled())
        << "the point offers its group once";

    // Something else stopped the train meanwhile: coupling turns the engine back on and allows
    // reversing.
    Kel_SceneManager::Instance().StopTrainIn(0.5f);
    // 40 frames of 1/64 s make 0.625 s, enough for the stop due after 0.5 s to take effect.
    s.Frames(40);
    ASSERT_FALSE(s.engine()._engineOn);
    const size_t cameras = rig.allCameras.size();
    hud.AttachWagon();
    EXPECT_TRUE(s.engine()._engineOn);
    EXPECT_TRUE(s.engine().CanGoBack());
    EXPECT_EQ(attached.count, 1);
    EXPECT_EQ(s.Get<Wagon>("wagon1").back.Get(), &s.Get<Wagon>("groupA"));
    EXPECT_EQ(s.Get<Wagon>("groupB").front.Get(), &s.Get<Wagon>("groupA"));
    EXPECT_EQ(rig.allCameras.size(), cameras + 1) << "the group's camera point joins the cycle";

    s.Drive(true);
    s.Frames(3 * 64);
    s.ExpectSpacing({"engine", "wagon1", "groupA", "groupB"}, "after leaving with the group");

    // Uncoupled, the group stays where it stands and the train drives on without it.
    hud.DetachWagon();
    const double a = s.Z("groupA"), b = s.Z("groupB");
    s.Frames(64);
    EXPECT_FALSE(s.Get<Wagon>("groupA").isAttached || s.Get<Wagon>("groupB").isAttached);
    EXPECT_EQ(s.Get<Wagon>("wagon1").back.Get(), nullptr);
    EXPECT_EQ(s.Z("groupA"), a);
    EXPECT_EQ(s.Z("groupB"), b);
    // Within that second the wagon must gain more than 10 units over the coupled spacing.
    EXPECT_GT(s.Z("wagon1") - a, s.Get<Wagon>("groupA").offset + 10.0);
    s.ExpectSpacing({"engine", "wagon1"}, "after uncoupling");
}

TEST(WagonGroupTest, AGroupCoupledJustPastAJunctionWaitsAtTheJunctionUntilItHasRoom) {
    WagonScene s;
    auto& first = s.Get<Wagon>("wagon1");
    auto& groupA = s.Get<Wagon>("groupA");
    auto& groupB = s.Get<Wagon>("groupB");
    s.Drive(true);
    // The first wagon has just taken the engine's stretch of track B, which starts at the junction.
    ASSERT_TRUE(s.RunUntil(20, [&] { return first.Segment().spline.Get() == s.Track("trackB"); }));
    // Coupling this early makes the waiting case occur: the first wagon must still be nearer to
    // the junction than groupA's offset.
    ASSERT_LT(s.Z("wagon1") - kJunctionZ, 5.0);
    s.Get<TrainWagonSequence>("groupPoint").AttachWagons(&first);

    bool waited = false;
    for (int frame = 0; s.Z("groupB") < kJunctionZ + 1.0; ++frame) {
        ASSERT_LT(frame, 10 * 64) << "the group never got past the junction";
        s.Frame();
        const double room = s.Z("wagon1") - kJunctionZ;
        // With an offset of 19.3, a first wagon at z 310 leaves a room of 10, so groupA must stand
        // at 300; at z 325 the room is 25 and groupA follows at 305.7.
        if (room < groupA.offset - 1e-3) {
            // No stretch of its own to continue on: it waits at the entry point of the front's.
            EXPECT_NEAR(s.Z("groupA"), kJunctionZ, 1e-3) << "frame " << frame;
            EXPECT_EQ(groupA.Tracer()->CurrentSpline(), s.Track("trackB"));
            waited = true;
        } else {
            EXPECT_NEAR(s.Z("wagon1") - s.Z("groupA"), groupA.offset, 1e-3) << "frame " << frame;
        }
        EXPECT_LE(s.Z("groupB"), s.Z("groupA")) << "frame " << frame;
    }
    // Without this check the loop could pass without ever entering the waiting branch.
    EXPECT_TRUE(waited);
    s.Frames(64);
    s.ExpectSpacing({"engine", "wagon1", "groupA", "groupB"}, "once the group has room");
    EXPECT_EQ(groupB.Segment().id, first.Segment().id);
}

TEST(WagonGroupTest, AGroupThatCouplesItselfDoesSoOneSecondAfterTheLevelStartsWithoutATrigger) {
    WagonScene s;
    RaiseCount attached(s.Channel("WagonsAttached"));
    auto& sequence = s.Get<TrainWagonSequence>("groupPoint");
    // Set while the object is still inactive, so the flag is in place when activation starts the
    // sequence.
    sequence.attachOnStart = true;
    s.Obj("groupPoint").SetActive(true);
    s.Frame();
    EXPECT_FALSE(s.Get<engine::BoxCollider>("groupPoint").enabled()) << "switched off at once";
    const double started = s.Now();
    // Ends on the last frame before the second is over: after 63 frames 63/64 s have passed, and
    // one more would reach 1.0, which is not below the limit. Frame 64, run after the loop, has to
    // couple the group. Sixty-fourths add up exactly, so no tolerance is needed.
    while (s.Now() + WagonScene::kFrame < started + 1.0) {
        s.Frame();
        ASSERT_FALSE(s.Get<Wagon>("groupA").isAttached) << "at " << s.Now() - started << " s";
    }
    s.Frame();
    EXPECT_TRUE(s.Get<Wagon>("groupA").isAttached && s.Get<Wagon>("groupB").isAttached);
    EXPECT_EQ(s.Get<TrainUIController>("hud").sequence.Get(), &sequence)
        << "offered through the canvas";
    EXPECT_FALSE(s.Obj("attach").activeSelf());
    EXPECT_EQ(attached.count, 1);
    s.Frame();
    s.ExpectSpacing({"engine", "wagon1", "groupA", "groupB"}, "coupled on start");
}

// A coach coupled on start, then a group fetched on the way: the group goes behind the coach
// instead of cutting it off the train.
TEST(WagonGroupTest, AGroupCoupledBehindATrainThatPullsOneAlreadyGoesToItsRear) {
    WagonScene s;
    auto& first = s.Get<Wagon>("wagon1");
    auto& coach = s.Get<TrainWagonSequence>("groupPoint");
    auto& fetched = s.Obj("groupPoint").AddComponent<TrainWagonSequence>();
    fetched.allWagonsInSeq = {coach.allWagonsInSeq[1]};
    coach.allWagonsInSeq.pop_back();
    coach.AttachWagons(&first);
    fetched.AttachWagons(&first);

    EXPECT_EQ(first.back.Get(), &s.Get<Wagon>("groupA"));
    EXPECT_EQ(s.Get<Wagon>("groupA").back.Get(), &s.Get<Wagon>("groupB"));
    EXPECT_FLOAT_EQ(s.Get<Wagon>("groupB").offset, 7.0f + 6.0f) << "its half and the coach's";
    s.Drive(true);
    s.Frames(3 * 64);
    s.ExpectSpacing({"engine", "wagon1", "groupA", "groupB"}, "with both groups");
}

TEST(WagonGroupTest, CouplingAGroupAgainLeavesItWhereItIs) {
    WagonScene s;
    auto& sequence = s.Get<TrainWagonSequence>("groupPoint");
    auto& hud = s.Get<TrainUIController>("hud");
    auto& groupA = s.Get<Wagon>("groupA");
    auto& groupB = s.Get<Wagon>("groupB");
    hud.OnEventWagonAttach(&sequence);
    hud.AttachWagon();
    const float a = groupA.offset, b = groupB.offset;
    // The couple key pressed once more: the group is still the one offered.
    engine::LogCapture log;
    hud.AttachWagon();
    EXPECT_EQ(log.Count("cannot be coupled behind"), 0);
    EXPECT_EQ(s.Get<Wagon>("wagon1").back.Get(), &groupA);
    EXPECT_EQ(groupA.back.Get(), &groupB);
    EXPECT_FLOAT_EQ(groupA.offset, a);
    EXPECT_FLOAT_EQ(groupB.offset, b);
}

TEST(WagonGroupTest, AGroupWithAGapIsNotCoupled) {
    WagonScene s;
    auto& sequence = s.Get<TrainWagonSequence>("groupPoint");
    // Only the second entry is emptied, so the checks show that a gap refuses the whole group,
    // including the valid wagon before it.
    sequence.allWagonsInSeq[1].theWagon = nullptr;
    engine::LogCapture log;
    sequence.AttachWagons(&s.Get<Wagon>("wagon1"));
    EXPECT_EQ(log.Count("allWagonsInSeq[1] has no wagon; the group is not coupled"), 1);
    EXPECT_FALSE(s.Get<Wagon>("groupA").isAttached);
    EXPECT_EQ(s.Get<Wagon>("wagon1").back.Get(), nullptr);
}

}  // namespace
}  // namespace trackside::test
