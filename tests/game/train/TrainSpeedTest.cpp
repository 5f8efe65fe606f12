/*
 * Drives one engine along a straight track in frames of 1/60 second and checks the speed that
 * throttle, brake, reverse block and stop produce. The fixture writes assets and scene to a
 * temporary directory, loads them and runs one frame, so the tests begin with a started engine.
 * They set the controls on the engine and read the speed from its follower, or set that speed
 * directly to reach a case at once.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/train/TrainEngineControllable.h"
#include "game/train/TrainProperties.h"
#include "spline/SplineFollowerComponent.h"
#include "tests/support/GameTestSupport.h"

namespace trackside::test {
namespace {

// A lone engine on a straight track of 20 km, with maxSpeed 20, maxReverseSpeed 8,
// speedMultiplier 2 and brakeMultiplier 4.
const char* kAssets =
    R"({"format":"trackside-assets/1","assets":[{"type":"TrainProperties","name":"Test",
  "fields":{"maxSpeed":20,"maxReverseSpeed":8,"speedMultiplier":2,"brakeMultiplier":4}}]})";
// The engine starts halfway, 10000 units from either end, so no run here reaches an end: the
// longest lasts 62 seconds at about 10 or less.
const char* kScene = R"({"format":"trackside-scene/1","assets":["assets.json"],"objects":[
  {"id":"track","name":"Track","components":[{"type":"SplineComponent","fields":{"type":"Linear",
    "points":[{"position":[0,0,0]},{"position":[0,0,20000]}]}}]},
  {"id":"engine","name":"Engine","tag":"Player","components":[
    {"type":"SplineFollowerComponent","fields":{"spline":"#track:SplineComponent","startPercent":0.5}},
    {"type":"TrainEngineControllable","fields":{"trainProps":"@Test"}}]}]})";

class TrainSpeedTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    void SetUp() override {
        WriteFile(dir / "assets.json", kAssets);
        WriteFile(dir / "scene.json", kScene);
        world.LoadSceneNow(dir / "scene.json");
        engine = world.FindById("engine")->GetComponent<TrainEngineControllable>();
        follower = engine->Follower();
        world.Frame(kFrame);  // start
    }
    void Run(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame, so 0.6 seconds gives 36 frames
        // even if the product falls just short of 36.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) world.Frame(kFrame);
    }
    float Speed() const { return follower->Speed(); }

    InstalledPrefs prefs;
    TempDir dir;
    engine::World world;
    TrainEngineControllable* engine = nullptr;
    spline::SplineFollowerComponent* follower = nullptr;
};

TEST_F(TrainSpeedTest, HalfThrottleRisesToHalfTheTopSpeedThenALowerThrottleCoastsDownToItsOwn) {
    engine->accelerate = 0.5f;
    Run(4.0);
    EXPECT_NEAR(Speed(), 0.5f * 2.0f * 4.0f, 0.02f);  // 0.5 x speedMultiplier per second
    // From 4 the speed needs about 6 more seconds to reach 10; the remaining 2 are spent holding.
    Run(8.0);
    // Holds at 10, at most one step above it.
    EXPECT_GE(Speed(), 10.0f);
    EXPECT_LE(Speed(), 10.0f + 0.5f * 2.0f * kFrame);
    const float held = Speed();
    Run(5.0);
    EXPECT_EQ(Speed(), held);

    engine->accelerate = 0.2f;
    Run(5.0);
    EXPECT_NEAR(Speed(), held - 4.0f * 0.05f * 5.0f, 0.02f);  // brakeMultiplier x 0.05 per second
    // Coasting from about 9 at 0.2 per second takes some 24 seconds. It ends with the first step
    // that reaches 4.25 or less, so the lower bound lies one step, 0.2 / 60, beneath that.
    Run(40.0);
    EXPECT_LE(Speed(), 4.0f + 0.25f);
    EXPECT_GT(Speed(), 4.0f + 0.25f - 4.0f * 0.05f * kFrame);
    EXPECT_EQ(engine->isBrakingAmount, 0.0f);
}

TEST_F(TrainSpeedTest, TheSpeedShownIsKilometresPerHourRoundedDown) {
    struct Case {
        float speed;
        int shown;
    };
    // The factor is 3.6: 2.77 gives 9.972, shown as 9, and 0.28 gives 1.008, shown as 1.
    for (const Case c : {Case{2.77f, 9}, Case{0.0f, 0}, Case{0.27f, 0}, Case{0.28f, 1},
                         Case{10.0f, 36}, Case{5.55f, 19}}) {
        follower->SetSpeed(c.speed);
        EXPECT_EQ(engine->CurrentSpeed(), c.shown) << c.speed;
    }
}

TEST_F(TrainSpeedTest, TheBrakeActsOnlyAboveACrawlAndNeverMakesTheSpeedNegative) {
    engine->brake = 1.0f;
    // The crawl cases must come first: the braking amount keeps its last value, so after the 0.15
    // case has set it to 1 it would no longer read 0.
    for (const float crawl : {0.1f, 0.05f}) {
        follower->SetSpeed(crawl);
        Run(0.5);
        EXPECT_EQ(Speed(), crawl);
        EXPECT_EQ(engine->isBrakingAmount, 0.0f);
    }
    follower->SetSpeed(0.15f);
    world.Frame(kFrame);  // 0.15 - 4 / 60 stays above 0
    EXPECT_EQ(engine->isBrakingAmount, 1.0f);
    // One frame now takes off 100 / 60, about 1.67, which is more than the 0.5 left, so the result
    // has to be held at 0.
    engine->trainProps->brakeMultiplier = 100.0f;
    follower->SetSpeed(0.5f);
    world.Frame(kFrame);
    EXPECT_EQ(Speed(), 0.0f);
    // Letting go keeps the last braking amount and the speed.
    engine->brake = 0.0f;
    follower->SetSpeed(3.0f);
    Run(1.0);
    EXPECT_EQ(Speed(), 3.0f);
    EXPECT_EQ(engine->isBrakingAmount, 1.0f);
}

TEST_F(TrainSpeedTest, TheReverseBlockSwallowsThrottleAndBrakeUntilForwardThrottleLiftsIt) {
    engine->forwardDirection = false;
    engine->accelerate = 1.0f;
    Run(1.0);
    EXPECT_EQ(follower->Direction(), spline::SplineDirection::Backward);
    engine->StopTrainBack();
    EXPECT_FALSE(engine->CanGoBack());
    EXPECT_EQ(Speed(), 0.0f);

    // The throttle is still 1. Acting alone, it would add 2 / 60 in the frame and the brake would
    // take off 4 / 60, so an exact 1 shows that both were ignored.
    follower->SetSpeed(1.0f);
    engine->brake = 1.0f;
    engine->isBrakingAmount = 0.0f;
    world.Frame(kFrame);
    EXPECT_EQ(Speed(), 1.0f);  // neither throttle nor brake acted
    EXPECT_EQ(engine->isBrakingAmount, 0.0f);

    engine->brake = 0.0f;
    engine->forwardDirection = true;
    world.Frame(kFrame);
    EXPECT_TRUE(engine->CanGoBack());
    EXPECT_EQ(follower->Direction(), spline::SplineDirection::Forward);
    EXPECT_GT(Speed(), 1.0f);
}

TEST_F(TrainSpeedTest, BringToStopTurnsTheEngineOffAndEasesTheSpeedToZero) {
    engine->accelerate = 1.0f;
    Run(3.0);
    ASSERT_GT(Speed(), 5.0f);
    // The engine is off at once, but the speed takes a second to ease out: still above 0 after 0.5
    // seconds, 0 after 1.1. The throttle stays at 1 throughout, so StartEngine alone gets the
    // train moving again.
    engine->BringToStop(1.0f);
    EXPECT_FALSE(engine->_engineOn);
    Run(0.5);
    EXPECT_GT(Speed(), 0.0f);
    Run(0.6);
    EXPECT_EQ(Speed(), 0.0f);
    Run(1.0);  // the throttle does nothing while the engine is off
    EXPECT_EQ(Speed(), 0.0f);
    engine->StartEngine();
    world.Frame(kFrame);
    EXPECT_GT(Speed(), 0.0f);
}

}  // namespace
}  // namespace trackside::test
