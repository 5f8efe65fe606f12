/*
 * Checks when and how the arrow turns to its goal, and when it hides. The fixture gives the arrow
 * its goal up front; the turning tests then move the goal, run frames and read the arrow's forward
 * vector. The check for a reversing car is called by hand after each change of the car's velocity
 * or registration, and is read from the mesh's enabled flag.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/PrefsManager.h"
#include "game/presentation/ArrowLookAt.h"
#include "tests/game/presentation/PresentationTestSupport.h"
#include "tests/support/GameTestSupport.h"
#include "vehicle/CarController.h"
#include "vehicle/PlayerVehicle.h"

namespace trackside::test {
namespace {

class ArrowLookAtTest : public ::testing::Test {
  protected:
    ArrowLookAtTest() {
        arrow = &world.CreateObject("Arrow").AddComponent<ArrowLookAt>();
        goal = &world.CreateObject("Goal").transform();
        arrow->ChangeTarget(goal);
    }
    glm::vec3 Forward() const { return arrow->transform().forward(); }

    // Declared before the world, so it is built first and outlives the objects in it.
    InstalledPrefs prefs;
    engine::World world;
    ArrowLookAt* arrow;
    engine::Transform* goal;
};

TEST_F(ArrowLookAtTest, TurnsOnlyWhileTheSquaredDistanceIsOverFurthestDist) {
    struct Case {
        glm::vec3 goal;
        bool turns;
    };
    // Squared distances 49 and 50 keep the rotation; 50.41 turns the arrow.
    for (const Case& c : {Case{{7.0f, 0.0f, 0.0f}, false}, Case{{5.0f, 0.0f, -5.0f}, false},
                          Case{{7.1f, 0.0f, 0.0f}, true}}) {
        // Back to facing +z, so that the cases do not depend on each other: an arrow that holds
        // still keeps a forward z of 1, and none of the goals lies that way.
        arrow->transform().SetRotation(glm::quat(1, 0, 0, 0));
        goal->SetPosition(c.goal);
        RunFor(world, 2.0);
        EXPECT_EQ(Forward().z > 0.99f, !c.turns) << c.goal.x << "," << c.goal.z;
    }
}

TEST_F(ArrowLookAtTest, SmoothTurningStaysLevelAndEasesIn) {
    // The goal is well above the arrow, so a turn that did not stay level would show in the
    // forward y.
    goal->SetPosition({30.0f, 20.0f, 0.0f});
    world.Frame(0.02);
    const float firstStep = Forward().x;
    EXPECT_GT(firstStep, 0.0f);
    // Of a quarter turn, 0.12 is 10.8 degrees, whose sine is about 0.19.
    EXPECT_LT(firstStep, 0.5f);  // 0.12 of the way in one frame
    RunFor(world, 3.0);
    EXPECT_NEAR(Forward().x, 1.0f, 1e-3f);
    EXPECT_NEAR(Forward().y, 0.0f, 1e-4f);
}

TEST_F(ArrowLookAtTest, WithoutSmoothItLooksStraightAtTheGoal) {
    arrow->smooth = false;
    // The goal is 50 away (30, 40, 50), so the direction is 30/50 = 0.6 up and 40/50 = 0.8 ahead,
    // reached in a single frame.
    goal->SetPosition({0.0f, 30.0f, 40.0f});
    world.Frame(0.02);
    EXPECT_NEAR(Forward().y, 0.6f, 1e-4f);
    EXPECT_NEAR(Forward().z, 0.8f, 1e-4f);
}

TEST_F(ArrowLookAtTest, FreeRoamSwitchesTheArrowOff) {
    PrefsManager::SetFreeRoam(true);
    world.Frame(0.02);
    EXPECT_FALSE(arrow->gameObject().activeSelf());
}

// The arrow's mesh shows unless the player's car rolls backward; with no car it always shows.
TEST_F(ArrowLookAtTest, CheckPlayerDirectionHidesTheArrowWhileThePlayersCarReverses) {
    auto& mesh =
        world.CreateObject("Mesh", &arrow->transform()).AddComponent<engine::MeshRenderer>();
    engine::GameObject& carObject = world.CreateObject("Car");
    auto& body = carObject.AddComponent<engine::Rigidbody>();
    // Without gravity the car stays at rest in the frame below, and the velocities set later are
    // its only motion.
    body.useGravity = false;
    auto& car = carObject.AddComponent<vehicle::CarController>();
    world.Frame(0.02);

    arrow->CheckPlayerDirection();
    EXPECT_TRUE(mesh.enabled()) << "no player's car yet";
    world.Service<vehicle::PlayerVehicle>().Register(car);
    struct Case {
        float forwardSpeed;
        bool shown;
    };
    for (const Case& c : {Case{-5.0f, false}, Case{5.0f, true}, Case{0.0f, true}}) {
        body.SetVelocity(carObject.transform().forward() * c.forwardSpeed);
        arrow->CheckPlayerDirection();
        EXPECT_EQ(mesh.enabled(), c.shown) << c.forwardSpeed;
    }
    // Reversing again, because the last case left the mesh shown: only a car that would hide it
    // can prove that deregistering counts.
    body.SetVelocity(carObject.transform().forward() * -5.0f);
    world.Service<vehicle::PlayerVehicle>().Deregister(car);
    arrow->CheckPlayerDirection();
    EXPECT_TRUE(mesh.enabled()) << "a car no longer the player's does not count";
}

}  // namespace
}  // namespace trackside::test
