// The bulldozer: arm and bucket at their limits on the rotation's x by its keys, a heap moved
// scoop by scoop through its own zones, a rock carried to its pit, and the pose after the job.
#include "engine/ParticleSystem.h"
#include "game/construction/BullDozerController.h"
#include "game/construction/BulldozerPickable.h"
#include "game/construction/BulldozerSegmentedPickup.h"
#include "tests/support/MachineFixture.h"
#include "vehicle/CarController.h"

namespace trackside::test {
namespace {

class BulldozerTest : public MachinesFixture {
  protected:
    BullDozerController& Dozer() { return Get<BullDozerController>("dozerController"); }
    // The bulldozer stands so that its bucket (3.5 ahead, 1 up) is at x, z.
    void BucketTo(float x, float z) {
        T("dozer").SetPosition({x, 0, z - 3.5f});
        Frames(2);
    }
    float Height(std::string_view heap) { return T(heap).localScale().y; }
};

// Stick up raises the arm (its rotation's x falls), stick left lowers the bucket (x grows).
TEST_F(BulldozerTest, TheKeysTurnArmAndBucketToTheirLimitsOnTheRotationsX) {
    struct Case {
        const char* key;
        const char* part;
        bool (BullDozerController::*reached)() const;
        float limit;
    };
    const Case cases[] = {
        {"T", "dozerArm", &BullDozerController::IsArmAtTop, -0.6f},
        {"G", "dozerArm", &BullDozerController::IsArmAtBottom, 0.1f},
        {"J", "dozerCup", &BullDozerController::IsBucketAtBottom, 0.3f},
        {"U", "dozerCup", &BullDozerController::IsBucketAtTop, -0.3f},
    };
    Dozer().Inititate();
    // One frame turns a part by 1.2 degrees, which moves the rotation's x by at most 0.0105.
    for (const Case& c : cases) {
        Hold(c.key, 150);
        EXPECT_TRUE((Dozer().*c.reached)()) << c.key;
        EXPECT_NEAR(T(c.part).localRotation().x, c.limit, 0.0105f) << c.key;
    }
}

TEST_F(BulldozerTest, AHeapOfThreeScoopsSinksAndThePileGrowsUntilTheHeapIsDone) {
    int done = 0;
    Get<BulldozerSegmentedPickup>("dozerDig").OnComplete.AddListener([&] { ++done; });
    Dozer().Inititate();
    const float sunk[] = {1.0f - 0.5f / 3, 1.0f - 1.5f / 3, 0.0f};
    const float grown[] = {1.0f / 3, 1.0f, 2.0f};
    for (int scoop = 0; scoop < 3; ++scoop) {
        BucketTo(60, 20);
        EXPECT_TRUE(Dozer().segmentedPicked);
        EXPECT_TRUE(Obj("dozerFill").activeSelf());
        BucketTo(60, 30);
        BucketTo(60, 20);  // a full bucket takes no second scoop
        Frames(55);
        EXPECT_NEAR(Height("dozerDigHeap"), sunk[scoop], 1e-4f) << scoop;
        EXPECT_NEAR(T("dozerFill").localScale().x, 0.3573548f, 1e-5f);
        BucketTo(60, 40);
        EXPECT_FALSE(Dozer().segmentedPicked);
        EXPECT_TRUE(Get<engine::ParticleSystem>("dozerDirt").isPlaying());
        Get<engine::ParticleSystem>("dozerDirt").Stop();
        BucketTo(60, 30);
        BucketTo(60, 40);  // an empty bucket dumps nothing
        Frames(55);
        EXPECT_NEAR(Height("dozerDumpHeap"), grown[scoop], 1e-4f) << scoop;
        EXPECT_FALSE(Get<engine::ParticleSystem>("dozerDirt").isPlaying());
        BucketTo(60, 30);
        EXPECT_EQ(done, scoop == 2 ? 1 : 0) << scoop;
    }
}

TEST_F(BulldozerTest, ASecondScoopWhileOneIsCarriedDoesNotRestartTheFill) {
    Dozer().PickedUpSegmented();
    Frames(30);
    const float half = T("dozerFill").localScale().x;
    EXPECT_GT(half, 0.0f);
    Dozer().PickedUpSegmented();
    EXPECT_FLOAT_EQ(T("dozerFill").localScale().x, half);
}

TEST_F(BulldozerTest, TheRockRidesInTheBucketToItsPitAndArmAndBucketGoHomeAfterTheJob) {
    auto& rock = Get<BulldozerPickable>("rock");
    Dozer().Inititate();
    Hold("T", 10);
    Hold("U", 10);
    BucketTo(70, 3.5f);
    ASSERT_TRUE(rock.hasPickedObject);
    EXPECT_EQ(T("rock").parent(), &T("dozerCup"));
    EXPECT_TRUE(Obj("rockCarried").activeSelf());
    EXPECT_FALSE(Obj("rockLying").activeSelf());
    BucketTo(70, 30);
    EXPECT_TRUE(rock.completedOperation);
    EXPECT_EQ(T("rock").parent(), &T("rockPit"));
    EXPECT_FALSE(Obj("rockCarried").activeSelf());
    EXPECT_TRUE(Obj("rockLying").activeSelf());

    Dozer().CompleteTask();
    EXPECT_FALSE(Get<vehicle::CarController>("dozer").canControl);
    Frames(55);
    EXPECT_NEAR(T("dozerCup").localRotation().x, 0.0f, 1e-4f) << "the bucket first";
    EXPECT_LT(T("dozerArm").localRotation().x, -0.01f);
    Frames(55);
    EXPECT_NEAR(T("dozerArm").localRotation().x, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace trackside::test
