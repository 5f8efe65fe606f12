// The forklift: its forks between their limits by stick and keys, the pallet's way from the
// ground onto the forks and into the rack through its mission, and the loaded notifications.
#include "engine/graphics/MeshRenderer.h"
#include "game/construction/ForkliftController.h"
#include "game/construction/ForkliftPickup.h"
#include "game/construction/HookPickup.h"
#include "game/construction/Quil_MissionSeqence.h"
#include "tests/support/MachineFixture.h"
#include "vehicle/CarController.h"

namespace trackside::test {
namespace {

// Works the forklift in two ways: keys and stick run the forks, while a change of its transform
// carries the whole vehicle to a pallet or the rack. Each test gets a freshly loaded scene, so
// nothing carries over between them. The controller has to be started before it is asked to work,
// either directly with Inititate or through the mission's InitiateSeq. Time is counted in frames
// of 0.02 s, so a frame count stands for both a duration and a distance.
class ForkliftTest : public MachinesFixture {
  protected:
    ForkliftController& Forklift() { return Get<ForkliftController>("forkliftController"); }
    float ForksY() { return T("forks").localPosition().y; }
    // The forklift stands so that its forks (2 m ahead of it) are at z.
    void ForksTo(float x, float z) {
        // For z = 10 the forklift itself goes to z = 8. The two frames let the game react to the
        // new place before the caller checks anything.
        T("forklift").SetPosition({x, 0, z - 2});
        Frames(2);
    }
};

TEST_F(ForkliftTest, TheKeysRunTheForksBetweenTheirLimitsAndBackAtOnce) {
    Forklift().Inititate();
    // Starting from the bottom limit makes the travel known: at 0.02 a frame the 0.38 to the top
    // takes 19 frames, so the 30 held below run on past the point where the forks must stop.
    T("forks").SetLocalPosition({0, -0.13f, 2});
    Hold("T", 30);
    EXPECT_TRUE(Forklift().AreForksAtTop());
    EXPECT_LE(ForksY(), 0.25f + 0.02f) << "at most one frame's travel past the top";
    EXPECT_NEAR(T("forks").localPosition().z, 2.0f, 1e-5f) << "the forks slide along their own y";
    Hold("G", 2);
    EXPECT_FALSE(Forklift().AreForksAtTop()) << "back down at once";
    Hold("G", 40);
    EXPECT_TRUE(Forklift().AreForksAtBottom());
    EXPECT_GE(ForksY(), -0.13f - 0.02f);
    // Hold runs one more frame after the release, and by then the stick must read zero again.
    EXPECT_EQ(Stick("forkStick").PointPosition, glm::vec2(0.0f)) << "letting go centres the stick";
}

// A full stick takes the forks from bottom to top in 0.38 / 1 s, i.e. 19 frames of 0.02 s.
TEST_F(ForkliftTest, AFullStickRaisesTheForksAtTheirSpeed) {
    Forklift().Inititate();
    T("forks").SetLocalPosition({0, -0.13f, 2});
    Stick("forkStick").Deflect({0, 1});
    Frames(1);  // the stick's axis is read in its next update
    // The start is read after the extra frame, so whatever that frame did to the forks is not
    // counted in the 19 that follow.
    const float start = ForksY();
    Frames(19);
    EXPECT_NEAR(ForksY() - start, 0.38f, 1e-4f);
}

TEST_F(ForkliftTest, ThePalletGoesOntoTheForksAndIntoTheRackThroughItsMission) {
    auto& pallet = Get<ForkliftPickup>("pallet");
    auto& car = Get<vehicle::CarController>("forklift");
    EXPECT_FALSE(car.canControl) << "no driving before the job";
    Get<Quil_MissionSeqence>("forkMission").InitiateSeq();
    Frames(1);
    EXPECT_TRUE(car.canControl);
    EXPECT_EQ(Forklift().toPickup.Get(), &Obj("pallet"));

    ForksTo(0, 10);
    // An assertion that ends the test, since all the later steps need the pallet to be on the
    // forks.
    ASSERT_TRUE(pallet.hasPickedObject);
    EXPECT_EQ(T("pallet").parent(), &T("forks"));
    EXPECT_EQ(Obj("forks").tag(), "Untagged") << "full forks pick nothing else";
    EXPECT_EQ(Forklift().toPickup.Get(), &Obj("rack"));
    // The new parent is checked at once, but the place on the forks only after 1.1 s, which leaves
    // the pallet time to settle.
    Frames(55);
    EXPECT_NEAR(glm::distance(T("pallet").localPosition(), glm::vec3(0, 0.2f, 0.3f)), 0.0f, 1e-4f)
        << "settled at its place on the forks";

    ForksTo(4, 10);
    EXPECT_FALSE(Get<ForkliftPickup>("pallet2").hasPickedObject) << "the forks already hold one";

    ForksTo(0, 20);
    EXPECT_TRUE(pallet.completedOperation);
    EXPECT_FALSE(pallet.hasPickedObject);
    EXPECT_EQ(T("pallet").parent(), &T("rack"));
    EXPECT_EQ(Obj("rack").tag(), "Untagged");
    EXPECT_FALSE(Get<engine::MeshRenderer>("rack").enabled()) << "the rack's marker goes out";
    EXPECT_TRUE(Obj("forkDone").activeSelf());
    EXPECT_FALSE(car.canControl) << "the job is done";
    EXPECT_FALSE(Get<HookPickup>("forks").isPickingSomething);
    Frames(55);
    EXPECT_EQ(Obj("forks").tag(), "forkLiftForks");
    EXPECT_NEAR(glm::distance(T("pallet").localPosition(), glm::vec3(0, 0.1f, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(T("pallet").localEulerAngles().y, 90.0f, 1e-2f);

    // The forks have their tag back and could pick again, so this second round shows that the
    // delivered pallet itself refuses, even when the forks return to the rack where it now stands.
    ForksTo(0, 10);
    ForksTo(0, 20);
    EXPECT_EQ(T("pallet").parent(), &T("rack")) << "a delivered pallet stays delivered";
}

TEST_F(ForkliftTest, ALoadedForkliftTellsOnceThatItsLoadIsUpAndDown) {
    int up = 0;
    int down = 0;
    // The flag is set by hand in place of picking up a pallet, so no mission or rack takes part.
    Forklift().isLoaded = true;
    Forklift().onLoadedReachTop.AddListener([&] { ++up; });
    Forklift().onLoadedReachBottom.AddListener([&] {
        EXPECT_EQ(up, 1) << "top first";
        ++down;
    });
    Frames(3);
    EXPECT_EQ(up + down, 0) << "not before operation";
    Forklift().Inititate();
    // One frame moves the forks 0.02 at most, far less than their 0.38 of travel, yet both
    // notifications are due in it, top before bottom.
    Frames(1);
    EXPECT_EQ(up, 1);
    EXPECT_EQ(down, 1);
    // A real trip to both limits must not raise either notification again.
    Hold("T", 30);
    Hold("G", 30);
    EXPECT_EQ(up, 1);
    EXPECT_EQ(down, 1);
}

}  // namespace
}  // namespace trackside::test
