/*
 * Checks how device memory is turned into a tier and what the tier does to a scene. The tier is
 * worked out on the first query and kept in the installed preferences, so a test installs a fresh
 * store before it asks anything. The scene tests then run one frame with an OptimizationsANR
 * component in the world and read back the sound, the decor and the quality settings it has
 * changed.
 */
#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/core/OptimizationsANR.h"
#include "tests/support/GameTestSupport.h"

namespace trackside::test {
namespace {

TEST(DeviceTierTest, TiersByMemoryAreMeasuredOnceAndStored) {
    struct Case {
        int memoryMB;
        bool low, high;
    };
    // The values sit on both sides of each limit: below 1024 is low, above 4024 is high, and 1024
    // and 4024 themselves are neither.
    for (Case c : {Case{1023, true, false}, Case{1024, false, false}, Case{4024, false, false},
                   Case{4025, false, true}}) {
        // Each case needs its own store, or the first case's stored answer would decide the
        // others.
        InstalledPrefs prefs;
        engine::World world;
        world.device().memoryMB = c.memoryMB;
        EXPECT_EQ(OptimizationsANR::IsLowEnd(), c.low) << c.memoryMB;
        EXPECT_EQ(OptimizationsANR::IsHighEnd(), c.high) << c.memoryMB;
        world.device().memoryMB = 100000;  // later answers come from the store
        EXPECT_EQ(OptimizationsANR::IsLowEnd(), c.low);
        EXPECT_EQ(prefs.store().GetInt("LowEnd"), c.low ? 1 : 0);
    }
}

// A world with one sound and one decorative object under the component's control. Preferences must
// be installed before it is built, because its constructor already runs the frame in which the
// tier is applied.
struct SceneSetup {
    engine::World world;
    engine::AudioSource* sound;
    engine::GameObject* decor;
    OptimizationsANR* tier;
    explicit SceneSetup(int memoryMB, int quality, bool testingEditor = false) {
        world.device().memoryMB = memoryMB;
        world.quality().level = quality;
        sound = &world.CreateObject("Sound").AddComponent<engine::AudioSource>();
        decor = &world.CreateObject("Decor");
        tier = &world.CreateObject("Tier").AddComponent<OptimizationsANR>();
        tier->audioSources = {sound};
        tier->disableInLowEnd = {decor};
        tier->testingEditor = testingEditor;
        world.Frame(0.01);
    }
};

TEST(DeviceTierTest, WeakDevicesSilenceAndHideAndDropToTheLowestQuality) {
    InstalledPrefs prefs;
    SceneSetup s(512, 2);
    EXPECT_FALSE(s.sound->enabled());
    EXPECT_FALSE(s.decor->activeSelf());
    EXPECT_EQ(s.world.quality().level, 0);
    EXPECT_EQ(s.world.quality().vSyncCount, 0);
}

// Each block has its own preferences, so the tier stored for 2048 MB cannot carry over to the 8192
// MB device. The strong device goes up from level 0 to 1, while the normal one keeps its level 2.
TEST(DeviceTierTest, NormalAndStrongDevicesKeepOrRaiseQuality) {
    {
        InstalledPrefs prefs;
        SceneSetup s(2048, 2);
        EXPECT_EQ(s.world.quality().level, 2);
        EXPECT_TRUE(s.sound->enabled());
        EXPECT_EQ(s.world.quality().shadows, engine::ShadowQuality::All);
    }
    {
        InstalledPrefs prefs;
        SceneSetup s(8192, 0);
        EXPECT_EQ(s.world.quality().level, 1);
        EXPECT_EQ(s.world.quality().shadows, engine::ShadowQuality::HardOnly);
        EXPECT_EQ(s.world.quality().vSyncCount, 1);
    }
}

TEST(DeviceTierTest, TestingEditorMakesTheDeviceLowEndForGood) {
    InstalledPrefs prefs;
    { SceneSetup s(8192, 2, true); }
    // A second world shares only the preferences with the first. Its 8192 MB would measure as
    // high-end, so the low-end answer can come only from what the testing flag stored.
    engine::World later;
    later.device().memoryMB = 8192;
    EXPECT_TRUE(OptimizationsANR::IsLowEnd());
}

}  // namespace
}  // namespace trackside::test

namespace trackside::test {
namespace {

TEST(DeviceTierTest, DecorativeAnimationsGoOnEveryDeviceWithTheirCompanion) {
    InstalledPrefs prefs;
    engine::World world;
    // A strong device is used to show that removing the animations does not depend on a low tier.
    world.device().memoryMB = 8192;
    auto& sign = world.CreateObject("Sign");
    auto& animation = sign.AddComponent<tween::TweenAnimation>();
    animation.autoPlay = false;
    sign.AddComponent<tween::TweenVisualManager>();
    world.CreateObject("Tier").AddComponent<OptimizationsANR>().allAnimations = {&animation};
    world.Frame(0.01);
    EXPECT_EQ(sign.GetComponent<tween::TweenAnimation>(), nullptr);
    EXPECT_EQ(sign.GetComponent<tween::TweenVisualManager>(), nullptr);
}

}  // namespace
}  // namespace trackside::test
