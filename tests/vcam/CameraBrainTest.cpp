/*
 * Sets up virtual cameras of different priority, runs world frames and checks which one the brain
 * makes live and what view it shows. The highest priority wins, and a tie goes to the camera
 * raised last. On a change the brain notifies listeners, then cuts or blends from the view shown
 * at that moment. Changes to cameras are judged after a frame has run, so tests alter a camera,
 * call Frame and only then look.
 */
#include <gmock/gmock.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "tests/vcam/VcamTestSupport.h"

namespace trackside::vcam::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

using CameraBrainTest = BrainFixture;

TEST_F(CameraBrainTest, HighestPriorityIsLiveAndTheMostRecentlyRaisedWinsATie) {
    auto& a = AddCamera("A", {0, 0, 0}, 10);
    auto& b = AddCamera("B", {1, 0, 0}, 10);
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* live;
    };
    // The steps share one pair of cameras and build on each other, so their order matters. For
    // example, B wins the tie after its field goes from 11 back to 10 because that write is the
    // latest change, and A then needs re-enabling to win again.
    const std::vector<Step> steps = {
        {"enabled later wins a tie", [] {}, "B"},
        {"writing the same priority is no raise", [&] { a.SetPriority(10); }, "B"},
        {"an explicit raise", [&] { a.Raise(); }, "A"},
        {"lowered below the other", [&] { a.SetPriority(5); }, "B"},
        {"back to a tie by a change", [&] { a.SetPriority(10); }, "A"},
        {"a field write counts as a change", [&] { b.priority = 11; }, "B"},
        {"a field write back to a tie", [&] { b.priority = 10; }, "B"},
        {"re-enabling raises",
         [&] {
             a.SetEnabled(false);
             a.SetEnabled(true);
         },
         "A"},
        {"higher priority beats the raise order",
         [&] {
             b.SetPriority(200);
             a.Raise();
         },
         "B"},
    };
    for (const Step& s : steps) {
        s.act();
        // One frame for each step lets the brain notice the change, including a plain write to the
        // priority field.
        world.Frame(0.1);
        EXPECT_EQ(ActiveName(), s.live) << s.what;
    }
}

TEST_F(CameraBrainTest, LosingTheLiveCameraFallsBackAndNoCameraLeavesTheViewAlone) {
    // Without a blend the view is at the new camera after one frame, so its position can be
    // checked at once.
    brain->defaultBlendTime = 0.0f;
    AddCamera("Low", {1, 0, 0}, 0);
    auto& mid = AddCamera("Mid", {2, 0, 0}, 10);
    auto& high = AddCamera("High", {3, 0, 0}, 100);
    world.Frame(0.1);
    EXPECT_EQ(ActiveName(), "High");

    high.SetEnabled(false);
    world.Frame(0.1);
    EXPECT_EQ(ActiveName(), "Mid");
    // Deactivating the whole object takes the camera out just as disabling the component did
    // above.
    mid.gameObject().SetActive(false);
    world.Frame(0.1);
    EXPECT_EQ(ActiveName(), "Low");
    ExpectNear(ScenePosition(), {1, 0, 0});

    world.DestroyImmediate(world.FindByPath("Low"));
    world.Frame(0.1);
    // With no candidate left the brain reports no camera, but the view stays where Low had put it
    // instead of jumping to the origin.
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    ExpectNear(ScenePosition(), {1, 0, 0});

    mid.gameObject().SetActive(true);
    world.Frame(0.1);
    EXPECT_EQ(ActiveName(), "Mid");
}

TEST_F(CameraBrainTest, ABlendEasesPoseAndLensFromTheOldViewAndTimeZeroCuts) {
    brain->defaultBlendTime = 1.0f;
    auto& a = AddCamera("A", {0, 0, 0}, 10);
    a.lens.FieldOfView = 40.0f;
    auto& b = AddCamera("B", {10, 0, 0}, 0);
    b.lens.FieldOfView = 80.0f;
    b.lens.FarClipPlane = 200.0f;
    b.transform().SetEulerAngles({0, 90, 0});
    world.Frame(0.25);
    EXPECT_FALSE(brain->IsBlending()) << "the first live camera is a cut";
    ExpectNear(ScenePosition(), {0, 0, 0});

    // The frame that switches shows progress 0, and each later frame adds 0.25 of the 1-second
    // blend. Easing is t * t * (3 - 2t): 0.25 gives 0.15625, or 1.5625 of the 10 units, and 0.75
    // gives 0.84375.
    b.SetPriority(20);
    world.Frame(0.25);
    EXPECT_EQ(ActiveName(), "B");
    EXPECT_TRUE(brain->IsBlending());
    ExpectNear(ScenePosition(), {0, 0, 0});  // the blend starts from what was shown

    world.Frame(0.25);
    ExpectNear(ScenePosition(),
               {1.5625f, 0, 0});  // eased in: a quarter of the time, 15.6% of the way
    world.Frame(0.25);
    ExpectNear(ScenePosition(), {5, 0, 0});
    // At half time each lens value and the yaw stand midway: 40 and 80 give 60, and 0 and 90
    // degrees give 45. A far plane of 600 is midway between A's default of 1000 and B's 200.
    EXPECT_NEAR(camera->fieldOfView, 60.0f, 1e-4f);
    EXPECT_NEAR(camera->farClipPlane, 600.0f, 1e-3f);
    EXPECT_NEAR(camera->transform().eulerAngles().y, 45.0f, 1e-3f);
    world.Frame(0.25);
    ExpectNear(ScenePosition(), {8.4375f, 0, 0});  // eased out
    // The fourth step reaches the full second, which ends the blend on B's exact pose.
    world.Frame(0.25);
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(ScenePosition(), {10, 0, 0});
    EXPECT_FLOAT_EQ(camera->fieldOfView, 80.0f);

    brain->defaultBlendTime = 0.0f;
    a.SetPriority(30);
    world.Frame(0.25);
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(ScenePosition(), {0, 0, 0});
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
}

TEST_F(CameraBrainTest, AChangeDuringABlendStartsFromTheViewOfThatMoment) {
    brain->defaultBlendTime = 1.0f;
    AddCamera("A", {0, 0, 0}, 10);
    auto& b = AddCamera("B", {10, 0, 0}, 0);
    auto& c = AddCamera("C", {5, 10, 0}, 0);
    world.Frame(0.25);
    // Three frames follow: one at progress 0 and two of 0.25, which leaves the view halfway to B
    // at x = 5.
    b.SetPriority(20);
    world.Frame(0.25);
    world.Frame(0.25);
    world.Frame(0.25);
    ExpectNear(ScenePosition(), {5, 0, 0});

    c.SetPriority(30);
    world.Frame(0.25);
    EXPECT_TRUE(brain->IsBlending());
    // The new blend's first frame repeats the view that was on screen, so nothing jumps.
    ExpectNear(ScenePosition(), {5, 0, 0});
    world.Frame(0.25);
    world.Frame(0.25);
    // Halfway from (5, 0, 0) to C. Had the blend started from B's own position, x would be 7.5
    // here.
    ExpectNear(ScenePosition(), {5, 5, 0});
}

TEST_F(CameraBrainTest, ActivationTellsTheNewAndThePreviousCamera) {
    std::vector<std::pair<std::string, std::string>> seen;
    // The outgoing camera is null at the first activation, so a null pointer needs a name too.
    auto name = [](VirtualCamera* cam) { return cam ? cam->GetName() : std::string("none"); };
    const int handle =
        brain->onCameraActivated.AddListener([&](VirtualCamera* incoming, VirtualCamera* outgoing) {
            seen.emplace_back(name(incoming), name(outgoing));
        });

    auto& a = AddCamera("A", {0, 0, 0}, 10);
    world.Frame(0.1);
    auto& b = AddCamera("B", {1, 0, 0}, 100);
    world.Frame(0.1);
    world.Frame(0.1);  // no change, no notice
    b.SetEnabled(false);
    world.Frame(0.1);
    // Disabling B reports A as the incoming camera, so a fallback counts as an activation like any
    // other.
    EXPECT_THAT(seen, ElementsAre(Pair("A", "none"), Pair("B", "A"), Pair("A", "B")));

    // The live camera changes once more below, from A to B, but the removed listener must not add
    // a fourth entry.
    brain->onCameraActivated.RemoveListener(handle);
    a.SetEnabled(false);
    b.SetEnabled(true);
    world.Frame(0.1);
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(CameraBrainTest, AListenerSeesTheNewCameraBeforeItsFirstLiveFrame) {
    brain->defaultBlendTime = 0.0f;
    auto& a = AddCamera("A", {0, 0, 0}, 10);
    brain->onCameraActivated.AddListener([](VirtualCamera* incoming, VirtualCamera*) {
        // The change has to reach both the camera's state and the real camera within the same
        // frame, so listeners must run before the brain reads the new camera's lens.
        incoming->lens.FieldOfView = 25.0f;  // as a zoom that resets on activation would
    });
    world.Frame(0.1);
    EXPECT_FLOAT_EQ(a.State().lens.FieldOfView, 25.0f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 25.0f);
}

// Builds its own world instead of using the fixture, because the brain's object must have no
// Camera component. The pose is still driven.
TEST(CameraBrainWithoutCamera, DrivesItsTransformAndSaysOnceThatTheLensIsNot) {
    engine::LogCapture log;
    engine::World world;
    auto& rig = world.CreateObject("Rig");
    auto& brain = rig.AddComponent<CameraBrain>();
    auto& cam = world.CreateObject("A").AddComponent<VirtualCamera>();
    cam.transform().SetPosition({3, 0, 0});
    world.Frame(0.1);
    // A second frame shows that the notice is logged once and not on every frame.
    world.Frame(0.1);
    EXPECT_EQ(brain.ActiveVirtualCamera(), &cam);
    ExpectNear(rig.transform().position(), {3, 0, 0});
    EXPECT_EQ(log.Count("CameraBrain on Rig has no Camera: the lens is not driven"), 1);
}

}  // namespace
}  // namespace trackside::vcam::test
