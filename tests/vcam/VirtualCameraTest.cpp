/*
 * Checks where a virtual camera stands and looks for given targets, offsets, bindings and damping.
 * Most tests set up a camera, run a frame and compare its state, and in places the scene camera,
 * with positions worked out by hand. The shared target stands away from the origin and is turned,
 * so that world and target directions cannot be confused.
 */
#include <cmath>

#include "tests/vcam/VcamTestSupport.h"

namespace trackside::vcam::test {
namespace {

class VirtualCameraTest : public BrainFixture {
  protected:
    VirtualCameraTest() {
        // Without a blend the scene camera stands at the live camera's place after a single frame.
        brain->defaultBlendTime = 0.0f;
        target = &world.CreateObject("Target").transform();
        target->SetPosition({10, 0, 0});
        target->SetEulerAngles({0, 90, 0});  // facing +X
    }
    engine::Transform* target = nullptr;
};

TEST_F(VirtualCameraTest, FollowPlacesTheCameraByTheOffsetAndBindingAndLookAtAimsIt) {
    struct Case {
        BindingMode binding;
        glm::vec3 expected;
    };
    // Offset: 2 up, 5 behind. Turned with the target's heading, "behind" is along -X.
    for (const Case& c : {Case{BindingMode::WorldSpace, {10, 2, -5}},
                          Case{BindingMode::TargetHeading, {5, 2, 0}}}) {
        auto& cam = AddCamera("Cam", {0, 0, 0}, 10);
        cam.follow = target;
        cam.lookAt = target;
        cam.followOffset = {0, 2, -5};
        cam.bindingMode = c.binding;
        world.Frame(0.1);
        ExpectNear(cam.transform().position(), c.expected);
        ExpectNear(cam.State().position, c.expected);
        const glm::vec3 toTarget = glm::normalize(target->position() - c.expected);
        ExpectNear(cam.transform().forward(), toTarget);
        ExpectNear(ScenePosition(), c.expected);
        // Removes the camera at once, so that the next case's camera, with the same priority, has
        // no rival.
        world.DestroyImmediate(&cam.gameObject());
    }
}

TEST_F(VirtualCameraTest, WithoutTargetsTheCameraShowsItsOwnObject) {
    auto& parent = world.CreateObject("Mount");
    parent.transform().SetPosition({0, 3, 0});
    auto& cam = AddCamera("Cam", {0, 0, 0}, 10);
    // With false the local position of zero is kept, so the camera sits on the mount. Keeping the
    // world position would leave it 3 below and fail the check.
    cam.transform().SetParent(&parent.transform(), false);
    cam.transform().SetLocalEulerAngles({10, 0, 0});
    world.Frame(0.1);
    parent.transform().SetPosition({0, 3, 7});
    world.Frame(0.1);
    ExpectNear(cam.State().position, {0, 3, 7});
    ExpectNear(ScenePosition(), {0, 3, 7});
    EXPECT_NEAR(camera->transform().eulerAngles().x, 10.0f, 1e-3f);
}

TEST_F(VirtualCameraTest, DampingClosesTheGapOverTimeAfterAStraightFirstFrame) {
    auto& cam = AddCamera("Cam", {0, 0, 0}, 10);
    cam.follow = target;
    cam.followOffset = {0, 0, 0};
    cam.bindingMode = BindingMode::WorldSpace;
    cam.damping = 1.0f;
    world.Frame(0.1);
    ExpectNear(cam.State().position,
               {10, 0, 0});  // the first frame after enabling goes straight there

    target->SetPosition({20, 0, 0});
    world.Frame(0.5);
    const float halfway = cam.State().position.x;
    EXPECT_GT(halfway, 10.5f);
    EXPECT_LT(halfway, 19.5f);
    world.Frame(0.5);
    // The gap was 10 and the two half-second frames add up to the damping time of 1 s, so 0.1 is
    // left: 20 - 0.1 = 19.9.
    EXPECT_NEAR(cam.State().position.x, 19.9f, 1e-3f)
        << "1% of the gap is left after the damping time";

    world.SetTimeScale(0.0f);
    target->SetPosition({40, 0, 0});
    world.Frame(0.5);
    EXPECT_NEAR(cam.State().position.x, 19.9f, 1e-3f) << "no game time, no movement";
}

TEST_F(VirtualCameraTest, AGoneTargetLeavesTheCameraWhereItWas) {
    auto& cam = AddCamera("Cam", {0, 0, 0}, 10);
    cam.follow = target;
    cam.lookAt = target;
    world.Frame(0.1);
    const glm::vec3 before = cam.State().position;
    // From here on the fixture's target pointer is dangling and must not be used.
    world.DestroyImmediate(&target->gameObject());
    world.Frame(0.1);
    ExpectNear(cam.State().position, before);
}

}  // namespace
}  // namespace trackside::vcam::test
