/*
 * Checks the rotation conventions of the engine's Euler and quaternion helpers, then how
 * transforms behave when they are put under a parent. Angles are in degrees, and vectors are
 * compared per component with a small tolerance, as the results go through trigonometry.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace trackside::test {
namespace {

using engine::World;

void ExpectVec(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(TransformTest, ConventionsOfTheCoordinateFrame) {
    // Positive yaw turns +Z toward +X.
    ExpectVec(engine::EulerToQuat({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
    // A turn about local X is (sin θ/2, 0, 0, cos θ/2).
    glm::quat qx = engine::EulerToQuat({60, 0, 0});
    // A 60 degree turn has a half angle of 30, so x is 0.5 and w about 0.866.
    EXPECT_NEAR(qx.x, std::sin(glm::radians(30.0f)), 1e-6f);
    EXPECT_NEAR(qx.w, std::cos(glm::radians(30.0f)), 1e-6f);
    // Z, then X, then Y.
    glm::quat combined = engine::EulerToQuat({30, 40, 50});
    // The rightmost factor acts first on a vector, so this product turns about Z, then X, then Y.
    glm::quat manual = engine::EulerToQuat({0, 40, 0}) * engine::EulerToQuat({30, 0, 0}) *
                       engine::EulerToQuat({0, 0, 50});
    // For unit quaternions a dot product of 1 means equal rotation and equal sign; the negated
    // quaternion would give -1 though it turns the same way.
    EXPECT_NEAR(glm::dot(combined, manual), 1.0f, 1e-6f);
    // Read back each in [0, 360).
    ExpectVec(engine::QuatToEuler(engine::EulerToQuat({-30, 200, 10})), {330, 200, 10});
    ExpectVec(engine::QuatToEuler(engine::EulerToQuat({30, 40, 50})), {30, 40, 50});
    // Look-at: +Z toward the target, +Y up.
    ExpectVec(engine::LookRotation({-1, 0, 0}) * glm::vec3(0, 0, 1), {-1, 0, 0});
}

TEST(TransformTest, ParentingKeepsOrResetsTheWorldPose) {
    World world;
    auto& parent = world.CreateObject("Parent").transform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    auto& child = world.CreateObject("Child").transform();
    child.SetPosition({0, 0, 5});

    child.SetParent(&parent, true);
    ExpectVec(child.position(), {0, 0, 5});
    // The offset from the parent is (-10, 0, 5); undoing the 90 degree yaw gives a local position
    // of (-5, 0, -10).
    ExpectVec(parent.InverseTransformPoint({0, 0, 5}), child.localPosition());

    // Detaching keeps the world pose, so the child enters the next call with (0, 0, 5) as its
    // local position.
    child.SetParent(nullptr);
    child.SetParent(&parent, false);
    ExpectVec(child.localPosition(), {0, 0, 5});
    // The kept local +Z offset of 5 points along world +X under the parent's yaw, hence 10 + 5.
    ExpectVec(child.position(), {15, 0, 0});
    EXPECT_EQ(parent.Find("Child"), &child);
}

TEST(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
    World world;
    auto& off = world.CreateObject("Off");
    off.SetActive(false);
    auto& child = world.CreateObject("C");
    child.transform().SetParent(&off.transform());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
}

}  // namespace
}  // namespace trackside::test
