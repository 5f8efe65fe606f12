/*
 * Places objects by hand, runs one frame and compares the position or direction that each
 * following component ends up with. The cases set neighbours against each other: a sign that turns
 * only about the vertical against a looker that tilts, and a follower that copies position against
 * a helper that copies the whole pose.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "game/presentation/LookAtCameraBehaviour.h"
#include "game/presentation/SimpleLookAt.h"
#include "game/presentation/TransformUtil.h"
#include "game/presentation/fixedPosition.h"

namespace trackside::test {
namespace {

// Compares by component with a small tolerance, because directions worked out from rotations carry
// rounding errors.
void ExpectNear(const glm::vec3& got, const glm::vec3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

TEST(LookAtCameraBehaviourTest, FacesTheCameraAcrossTheGroundAndStaysUpright) {
    engine::World world;
    auto& camera = world.CreateObject("Camera");
    camera.transform().SetPosition({5.0f, 20.0f, 5.0f});
    auto& sign = world.CreateObject("Sign").AddComponent<LookAtCameraBehaviour>();
    sign.transform().SetPosition({0.0f, 1.0f, 0.0f});
    sign.cameraLookAt = &camera;
    world.Frame(0.02);
    ExpectNear(sign.transform().up(), {0.0f, 1.0f, 0.0f});
    // The camera is 19 above the sign, but only the ground offset (5, 5) counts, which gives the
    // level diagonal.
    ExpectNear(sign.transform().forward(), glm::normalize(glm::vec3(1.0f, 0.0f, 1.0f)));
    camera.transform().SetPosition({0.0f, 30.0f, 0.0f});  // overhead: no heading to face
    // The ground offset is now zero and has no direction, so the heading of the frame before must
    // stay.
    world.Frame(0.02);
    ExpectNear(sign.transform().forward(), glm::normalize(glm::vec3(1.0f, 0.0f, 1.0f)));
}

TEST(SimpleLookAtTest, LooksAtTheTargetAfterItMoved) {
    engine::World world;
    auto& target = world.CreateObject("Target");
    auto& looker = world.CreateObject("Looker").AddComponent<SimpleLookAt>();
    looker.lookAtTarget = &target.transform();
    target.transform().SetPosition({0.0f, 3.0f, 4.0f});
    world.Frame(0.02);
    // The offset (0, 3, 4) has length 5, hence 0.6 and 0.8. Here the height does tilt the object.
    ExpectNear(looker.transform().forward(), {0.0f, 0.6f, 0.8f});
}

TEST(PropsTest, FixedPositionTakesThePositionOnlyAndTransformUtilTheWholePose) {
    engine::World world;
    auto& leader = world.CreateObject("Leader");
    leader.transform().SetPosition({1.0f, 2.0f, 3.0f});
    leader.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    auto& follower = world.CreateObject("Follower").AddComponent<fixedPosition>();
    follower.toFollowObject = &leader;
    world.Frame(0.02);
    ExpectNear(follower.transform().position(), {1.0f, 2.0f, 3.0f});
    // The leader's yaw of 90 degrees would point forward along +x, so +z shows that the follower
    // kept its own rotation.
    ExpectNear(follower.transform().forward(), {0.0f, 0.0f, 1.0f});

    auto& mover = world.CreateObject("Mover").AddComponent<TransformUtil>();
    // No frame runs after this call, so the pose has to be copied within it.
    mover.SetPositionAndRotation(&leader.transform());
    ExpectNear(mover.transform().position(), {1.0f, 2.0f, 3.0f});
    ExpectNear(mover.transform().forward(), {1.0f, 0.0f, 0.0f});
}

}  // namespace
}  // namespace trackside::test
