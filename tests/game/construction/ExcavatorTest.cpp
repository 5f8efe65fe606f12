// The excavator: boom, stick and bucket at their limits by its keys, the track belts running
// only while it drives faster than a walk, and a two-scoop heap dug through the scoop mission.
#include "engine/ParticleSystem.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "game/construction/ExcavatorController.h"
#include "game/construction/Quil_SegmentedMissionSequence.h"
#include "tests/support/MachineFixture.h"
#include "vehicle/CarController.h"

namespace trackside::test {
namespace {

class ExcavatorTest : public MachinesFixture {
  protected:
    ExcavatorController& Digger() { return Get<ExcavatorController>("digController"); }
    float BeltOffset() { return Get<engine::MeshRenderer>("trackL").OwnMaterial().textureOffset.y; }
    // The digger stands so that its bucket (6 ahead, 1.5 up) is at z.
    void BucketTo(float z) {
        T("digger").SetPosition({90, 0, z - 6});
        Frames(2);
    }
};

// Stick up raises the boom, stick right closes the forearm, stick up curls the bucket out.
TEST_F(ExcavatorTest, TheKeysTurnBoomForearmAndBucketToTheirLimitsOnTheRotationsX) {
    struct Case {
        const char* key;
        const char* part;
        float limit;
        float perFrame;  // most the rotation's x moves in one frame
    };
    const Case cases[] = {
        {"T", "digArm", -0.235f, 0.0018f},   {"G", "digArm", 0.125f, 0.0018f},
        {"Y", "digForeArm", 0.27f, 0.0027f}, {"N", "digForeArm", -0.716f, 0.0027f},
        {"J", "digBucket", 0.822f, 0.0035f}, {"U", "digBucket", -0.269f, 0.0035f},
    };
    Get<engine::Rigidbody>("digger").SetKinematic(true);
    Digger().Inititate();
    for (const Case& c : cases) {
        Hold(c.key, 600);
        EXPECT_NEAR(T(c.part).localRotation().x, c.limit, c.perFrame) << c.key;
        EXPECT_TRUE(c.limit > 0 ? T(c.part).localRotation().x > c.limit
                                : T(c.part).localRotation().x < c.limit)
            << c.key << " stops just past its limit";
    }
    Hold("C", 50);
    EXPECT_NEAR(T("digBody").localEulerAngles().y, 20.0f, 0.41f) << "20 degrees a second, no limit";
}

// Km/h of 2 or less leaves the belts; faster, they run 0.01 a frame, against the direction.
TEST_F(ExcavatorTest, TheBeltsRunOnlyWhileTheDiggerDrivesFasterThanAWalk) {
    Digger().Inititate();
    auto& body = Get<engine::Rigidbody>("digger");
    const struct {
        float metresPerSecond;
        float perFrame;
    } cases[] = {{0.5f, 0.0f}, {2.0f, -0.01f}, {-2.0f, 0.01f}};
    for (const auto& c : cases) {
        body.SetVelocity({0, 0, c.metresPerSecond});
        Frames(1);
        const float before = BeltOffset();
        for (int i = 0; i < 10; ++i) {
            body.SetVelocity({0, 0, c.metresPerSecond});
            Frames(1);
        }
        EXPECT_NEAR(BeltOffset() - before, 10 * c.perFrame, 1e-4f) << c.metresPerSecond;
        EXPECT_EQ(Get<engine::MeshRenderer>("trackR").OwnMaterial().textureOffset.x, 0.0f);
    }
}

TEST_F(ExcavatorTest, TwoScoopsFromThePitToThePileCompleteTheMissionAndTheDiggerGoesHome) {
    Get<engine::Rigidbody>("digger").SetKinematic(true);
    EXPECT_FALSE(Obj("digFill").activeSelf()) << "an empty bucket before the job";
    Get<Quil_SegmentedMissionSequence>("digMission").InitiateSeq();
    EXPECT_TRUE(Get<vehicle::CarController>("digger").canControl);
    Hold("T", 20);
    BucketTo(40);
    EXPECT_FALSE(Get<engine::ParticleSystem>("digDirt").isPlaying()) << "nothing to dump yet";
    for (int scoop = 0; scoop < 2; ++scoop) {
        BucketTo(20);
        EXPECT_TRUE(Digger().segmentedPicked) << scoop;
        EXPECT_TRUE(Obj("digFill").activeSelf());
        Frames(55);
        EXPECT_NEAR(T("digFill").localScale().x, 0.0259987f, 1e-6f);
        BucketTo(40);
        EXPECT_FALSE(Digger().segmentedPicked) << scoop;
        EXPECT_TRUE(Get<engine::ParticleSystem>("digDirt").isPlaying());
        Frames(55);
        EXPECT_NEAR(T("digPileHeap").localScale().y, 0.5f * static_cast<float>(scoop + 1), 1e-4f);
        EXPECT_NEAR(T("digFill").localScale().x, 0.0f, 1e-6f);
        BucketTo(30);
    }
    EXPECT_TRUE(Obj("digDone").activeSelf());
    EXPECT_FALSE(Get<vehicle::CarController>("digger").canControl);
    Frames(210);  // bucket, forearm, arm and body, a second each
    EXPECT_NEAR(T("digArm").localRotation().x, 0.0f, 1e-4f);
}

TEST_F(ExcavatorTest, ADiggerWorkedWithoutTheCarKitHoldsItsBodyStill) {
    Digger().useWithoutCarKit = true;
    Digger().Inititate();
    EXPECT_TRUE(Get<engine::Rigidbody>("digger").isKinematic);
}

}  // namespace
}  // namespace trackside::test
